/*
 * Works out which channel is in use and whether a fetch is worthwhile, for both chat views.
 */
#include "social/messages/chatchannel.h"

#include "core/global.h"
#include "core/session/user.h"
#include "platform/preferences.h"

namespace chatChannel {

bool isPartnership()
{
    // Membership is tested as well, because the saved preference can still be 1 when the player
    // has no partnership.
    return User::me.part_id != 0 && platform::preferences::getInt("partChat") == 1;
}

int current()
{
    // A partnership's channel is this base plus its id: partnership 42 uses channel 100042.
    constexpr int firstPartnershipChannel = 100000;
    return isPartnership() ? firstPartnershipChannel + User::me.part_id : GLOBAL::chatChannel();
}

void whenNewerThan(qint64 lastChatID, const QObject* context, const std::function<void()>& fetch)
{
    // The counter is that of a public channel, and says nothing about a partnership's.
    if (isPartnership()) {
        fetch();
        return;
    }
    GLOBAL::getLastChatID(context, [=](qint64 newest) {
        if (lastChatID < newest)
            fetch();
    });
}

QString oneLine(const ChatMsg& line)
{
    return line.user + ": " + line.message;
}

} // namespace chatChannel
