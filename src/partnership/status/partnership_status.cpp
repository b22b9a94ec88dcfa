/*
 * Fetches the player's partnership status and spreads it to where it is kept. Membership goes into
 * partnership::shared() and User::me; for a player without one, the invitations and requests fill
 * the two row lists. start connects to entryWithdrawn before the first fetch, and withdraw reports
 * through that same signal, so rows are removed in one place.
 */
#include "partnership/status/partnership_status.h"

#include "core/entries.h"
#include "core/records/catalogue.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"

namespace {

/// Of both lists together.
constexpr int mostRows = 8;
constexpr int settingsTab = 7;

// A non-empty data.you is what counts as membership, both for storing it and for leaving out the
// lists.
bool isMember(const Reply& reply)
{
    return !reply.text("data.you").isEmpty();
}

void storeMembership(const Reply& reply)
{
    PartMember member;
    // For a non-member the record keeps its defaults and is still copied below, so that nothing of
    // an earlier membership stays in User::me.
    if (isMember(reply))
        reply.at("data.you")
            .readInto(member, {"part_id", "part_name", "permissions", "nickname", "score_contribution"});
    partnership::shared().member = member;
    User::me.part_id = member.part_id;
    User::me.part_name = member.part_name;
    User::me.part_perms = member.permissions;
}

} // namespace

void partnership_status::start()
{
    connect(&partnership::shared(), &partnership::entryWithdrawn, this, [this](int part_id, bool request) {
        auto& list = request ? requests : invitations;
        auto rows = list.all();
        rows.removeIf([part_id](const eachInviteRequest& row) { return row.part_id == part_id; });
        list.show(rows);
    });
    getStatus();
}

void partnership_status::getStatus()
{
    built_ = User::buildingLevel(BuildingType::Partnership) > 0;
    // Without the building no request is sent, and the lists and their flags stay as they were.
    if (!built_)
        return;
    settingsCover_ = rights::held(rights::settings);
    partnership::post("getPartnershipStatus", "getStatusWait")
        .once()
        .loads(response)
        .then(storeMembership)
        .then(this, [this](const Reply& reply) { showEntries(reply); });
}

void partnership_status::showEntries(const Reply& reply)
{
    if (isMember(reply))
        return;
    const auto received = PartInviteReq::storeJson(reply, "invitations");
    const auto sent = PartInviteReq::storeJson(reply, "requests");
    const auto updateUI = [](const PartInviteReq& entry) {
        return eachInviteRequest{entry.part_id, entry.part_name, partnership::emblem(entry.part_id)};
    };
    // The flags describe the reply, not the rows: with 8 invitations and 2 requests no request is
    // shown, yet noRequests_ is false.
    noInvitations_ = received.isEmpty();
    noRequests_ = sent.isEmpty();
    invitations.show(received.mid(0, mostRows), updateUI);
    // Invitations take their room first: 5 of them leave 3 rows for requests, and 8 or more leave
    // none.
    requests.show(sent.mid(0, mostRows - invitations.rowCount()), updateUI);
}

ownMembership partnership_status::own() const
{
    const PartMember& member = partnership::shared().member;
    // createNewPart changes User::me but not the shared record. While the two ids differ, nickname
    // and score stay empty instead of showing those of another partnership.
    const bool known = member.part_id == User::me.part_id;
    return {User::me.part_id,
            User::me.part_name,
            partnership::emblem(User::me.part_id),
            known ? member.nickname : QString(),
            known ? format::grouped(member.score_contribution) : QString(),
            User::me.part_perms};
}

void partnership_status::createNewPart(const QString& name)
{
    partnership::post("createNewPartnership", "createNewPartWait", {{"part_name", name}})
        .once()
        .modal()
        .then([](const Reply& reply) {
            const int id = reply.integer("data.partnership.id");
            // The price is the one in the reply, so the local balance drops by what the server
            // reports. The header is updated after that, and the tab opens last.
            const qint64 price = reply.whole("data.price");
            User::me.part_id = id;
            User::me.part_name = reply.text("data.partnership.name");
            User::me.part_perms = reply.text("data.permissions");
            User::company.money -= price;
            UI::updateHeader();
        })
        .then([](const Reply&) { partnership::openTab1(); });
}

void partnership_status::withdraw(int part_id, bool request)
{
    // The row goes only once the server has replied. The handler holds just the two values and not
    // this object, and the signal tells start's handler which list to search.
    partnership::post(request ? "deleteOwnRequest" : "deleteOwnInvitation", "deleteWait", {{"part_id", part_id}})
        .then([part_id, request](const Reply&) { emit partnership::shared().entryWithdrawn(part_id, request); });
}

void partnership_status::openSettings()
{
    emit entries().openBuilding(BuildingType::Partnership, settingsTab);
}
