/*
 * Loads one partnership with its members and handles the player's request or invitation to it.
 * viewOf() turns the reply into display texts, and two flags record whether an invitation or a
 * request exists. offer() derives from these the one action the screen presents. The actions
 * change the flags after the server has confirmed, so the offer follows without loading the
 * profile again.
 */
#include "partnership/status/partnership_profile.h"

#include "core/session/user.h"
#include "core/text/format.h"

namespace {

// Pairs of values are joined into one text here, such as members and their limit as "12/20". The
// initialisers must keep the order in which partnershipView declares its fields.
partnershipView viewOf(const Json& part)
{
    return {.part_id = part.integer("id"),
            .owner_id = part.integer("owner_id"),
            .open_request = part.integer("open_request") != 0,
            .emblem = partnership::emblem(part.integer("id")),
            .partName = part.text("name"),
            .owner = part.text("owner_name"),
            .currentSeason = format::grouped(part.whole("current_score")),
            .members = part.text("members") + "/" + part.text("members_limit"),
            .info = part.text("info"),
            .level = part.text("level"),
            .levelBar = format::share(double(part.whole("level_score")), part.decimal("next_level")),
            .contracts = part.text("won_contracts") + " / " + part.text("total_contracts"),
            .budget = format::money(part.whole("money")) + " / " + part.text("r_donation") + "%",
            .fuel = part.text("r_fuel") + "%",
            .service = part.text("r_service") + "%",
            .trucks = part.text("r_trucks") + "%",
            .quitLimit = partnership::daysText(part.text("quit_limit"))};
}

} // namespace

void partnership_profile::getPartProfile()
{
    // profile must be set before the screen starts, as it names the partnership to load.
    partnership::post("getPartnershipDetails", "getPartProfileWait", {{"part_id", profile}})
        .loads(response_)
        .then(this, [this](const Reply& reply) {
            details_ = viewOf(reply.at("data.partnership"));
            you_have_invite = reply.text("data.invitation") == "1";
            you_have_request = reply.text("data.request") == "1";
            members.show(memberView::listOf(reply));
        });
}

int partnership_profile::offer() const
{
    // The player's own partnership may be open to requests, but there is nothing to ask of it.
    if (details_.open_request && details_.part_id == User::me.part_id)
        return Nothing;
    // An invitation goes before a request. With both present the player answers the invitation
    // first; if it is rejected, its flag is cleared and the next call returns CancelRequest.
    if (you_have_invite)
        return AnswerInvitation;
    if (you_have_request)
        return CancelRequest;
    // Whether the partnership takes requests is checked last, so an invitation or a request that
    // already exists can be dealt with even when it takes none.
    return details_.open_request ? AskToJoin : Nothing;
}

void partnership_profile::requestInvitation()
{
    partnership::post("requestPartnership", "requestInvitationWait", {{"part_id", details_.part_id}})
        .busy(action_)
        .then(this, [this](const Reply&) { you_have_request = true; });
}

// Serves both cancelling a request and rejecting an invitation; the request flag selects which of
// the two is reported and cleared. The first handler tells other screens through the shared object
// and carries its own copy of the id, so it does not depend on this screen.
void partnership_profile::withdraw(const QString& operation, const QString& block, bool request)
{
    partnership::post(operation, block, {{"part_id", details_.part_id}})
        .busy(action_)
        .then(
            [id = details_.part_id, request](const Reply&) { emit partnership::shared().entryWithdrawn(id, request); })
        .then(this, [this, request](const Reply&) { (request ? you_have_request : you_have_invite) = false; });
}

void partnership_profile::acceptInvitation()
{
    // The profile asks to be closed before the status is reopened. The last handler uses no
    // member, as this screen may be gone by then.
    partnership::post("acceptPartnershipInvitation", "acceptInvitationWait", {{"part_id", details_.part_id}})
        .busy(action_)
        .then(this, [this](const Reply&) { emit closeRequested(); })
        .then([](const Reply&) { partnership::openTab1(); });
}
