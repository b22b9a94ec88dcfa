/*
 * Books the results of fleet operations in the session, and updates the header whenever diamonds
 * or money change.
 */
#include "fleet/replies.h"

#include "core/session/ui.h"
#include "core/session/user.h"

namespace replies {

void spendKrz(const Reply& reply)
{
    User::me.diamonds -= reply.whole("data.diamonds_used");
    UI::updateHeader();
}

void receiveMoney(const Reply& reply)
{
    User::company.money += reply.whole("data.received");
    UI::updateHeader();
}

void takeSeats(int truckId, const Reply& reply)
{
    // A truck that is not found is skipped, and only its two seats are overwritten.
    if (auto* truck = User::truck(truckId))
        reply.at("data").readInto(*truck, {"driver1", "driver2"});
}

} // namespace replies
