// Founding a partnership, and the invitations and requests that lead into one.
#include "world/partnership/rules.h"

namespace world::partnership {
namespace {

// Paid by the founder. The new partnership's budget is set separately, from startingBudget.
constexpr Int foundingPrice = 100'000;
constexpr Int startingBudget = 10'000;
/// How long a sample company thinks before it says yes.
constexpr Int answerDelay = 20;

// An invitation and a request are the same record told apart by invited, so callers that want no
// open application of either kind have to ask twice.
std::optional<Application> findApplication(const Player& player, const Partnership& part, bool invited)
{
    return player.db.first<Application>("company_id = ? AND part_id = ? AND invited = ?", player.id, part.id, invited);
}

// A part_id of 0 means no partnership. The building is required as well, both for founding and for
// joining.
void requireFreeToJoin(const Player& player)
{
    require(!player.user().part_id, "part_member_already");
    player.requireBuilding(building::Partnership);
}

// Checks neither room nor whether the player is free; callers do that first. The time is passed in
// because a sample's answer may be handled later than it was due.
void admit(Player& player, const Partnership& part, Int at)
{
    // Nobody hands out rights in a sample partnership, so its members come with those that they can use.
    enrol(player, part, part.sample ? "wc" : "", at);
    grantBenefits(player, part);
    record(player.world, part, "members", {"part_log_joined", {{"user", player.account().username}}}, at);
}

/// The two smallest sample partnerships invite a player who has none, once.
void court(Player& player)
{
    // The counter remembers that this has been done. A player without the building is turned away
    // before it is counted, and so still gets the invitations later.
    if (player.counter(courtedCounter) || !player.level(building::Partnership))
        return;
    player.count(courtedCounter);
    // LIMIT applies before the test for open applications, so a partnership that already has one
    // is skipped and no third takes its place.
    for (const Partnership& part :
         player.db.all<Partnership>("world_id = ? AND sample ORDER BY level LIMIT 2", player.world.id))
        if (!findApplication(player, part, true) && !findApplication(player, part, false))
            apply(player, part, true);
}

Reply getPartnershipStatus(Player& player, const Form&)
{
    if (player.user().part_id)
        return success({{"you", describe(player, ownPartnership(player))}});
    // Called before the lists are read, so that fresh invitations show up in this same reply.
    court(player);
    // One query serves both directions. The placeholders in the SELECT list come first, so the
    // values are the user's id and name, then the company and the direction. The user shown is
    // always the one who asks.
    const auto entries = [&](bool invited) {
        return player.db.rows("SELECT a.id, a.part_id, p.name AS part_name, ? AS user_id, ? AS user_name, "
                              "'' AS message, a.date FROM partnership_applications a "
                              "JOIN partnerships p ON p.id = a.part_id WHERE a.company_id = ? AND a.invited = ? "
                              "ORDER BY a.id",
                              player.userId, player.account().username, player.id, invited);
    };
    return success({{"you", ""}, {"invitations", entries(true)}, {"requests", entries(false)}});
}

Reply createNewPartnership(Player& player, const Form& form)
{
    requireFreeToJoin(player);
    // Checked before the money is spent, so a refused name costs nothing.
    const Text name = checkedName(player.world, form.text("part_name"));
    player.spend(foundingPrice, Category::Other, {"part_founding_paid", {{"name", name}}});
    const Partnership part = establish(player, {.name = name, .open_request = 1, .money = startingBudget});
    record(player.world, part, "members", {"part_log_founded", {{"user", player.account().username}}});

    // The first two samples without a partnership ask to join. The counter goes up only for those,
    // because && skips it for samples that are already members. They come as requests, for the
    // founder to accept.
    int applicants = 0;
    for (Player& sample : player.world.samples())
        if (!sample.user().part_id && ++applicants <= 2)
            apply(sample, part, false);
    return success(
        {{"partnership", describe(player.world, part)}, {"permissions", allRights}, {"price", foundingPrice}});
}

// Open to outsiders too. The two flags tell the asking player's own standing with this
// partnership.
Reply getPartnershipDetails(Player& player, const Form& form)
{
    const Partnership part = chosenPartnership(player, form);
    return success({{"partnership", describe(player.world, part)},
                    {"invitation", findApplication(player, part, true) ? 1 : 0},
                    {"request", findApplication(player, part, false) ? 1 : 0},
                    {"members", describeMembers(player.world, part)}});
}

Reply requestPartnership(Player& player, const Form& form)
{
    const Partnership part = chosenPartnership(player, form);
    requireFreeToJoin(player);
    require(part.open_request, "part_closed");
    // Looks in both directions: somebody who has been invited should accept that instead of
    // sending a request.
    require(!findApplication(player, part, false) && !findApplication(player, part, true), "part_applied_already");
    require(hasRoom(player.world, part), "part_full");
    // A sample partnership gets a time at which answerForSamples lets the player in, 20 after now.
    // For others it is 0, and the request waits for a member with the right to answer.
    apply(player, part, false, part.sample ? player.now + answerDelay : 0);
    player.world.player(part.owner_company).notify({"part_requested", {{"user", player.account().username}}});
    return success();
}

Reply acceptPartnershipInvitation(Player& player, const Form& form)
{
    const Partnership part = chosenPartnership(player, form);
    // The invitation stands in for open_request, which isn't looked at here, so a closed
    // partnership can still take in those it has invited.
    required(findApplication(player, part, true), "part_application_gone");
    requireFreeToJoin(player);
    // Room was checked when the invitation went out, but others may have joined since.
    require(hasRoom(player.world, part), "part_full");
    admit(player, part, player.now);
    return success();
}

// Declines an invitation or takes back a request. The direction is fixed by the name that the
// request was served under, not by the form, and the application is looked up for the asking
// player only.
template <bool invited>
Reply deleteOwn(Player& player, const Form& form)
{
    player.db.remove(
        required(findApplication(player, chosenPartnership(player, form), invited), "part_application_gone"));
    return success();
}

// Lists the players behind the open invitations or requests. No rights letter is needed to look,
// only to answer.
template <bool invited>
Reply getApplicants(Player& player, const Form&)
{
    const Partnership part = ownPartnership(player);
    Json players = Json::array();
    for (const Application& entry : player.db.all<Application>("part_id = ? AND invited = ?", part.id, invited))
        players.push_back(describe(player.world.player(entry.company_id), part));
    return success({{"members", players}});
}

Reply inviteNewPartnershipMember(Player& player, const Form& form)
{
    const Partnership part = ownPartnership(player, 'm');
    Player guest = required(player.world.findUser(form.text("user")), "unknown_player");
    // The guest's building is not tested here; acceptPartnershipInvitation does so when a player
    // accepts.
    require(!guest.user().part_id, "part_player_taken");
    require(!findApplication(guest, part, true) && !findApplication(guest, part, false), "part_applied_already");
    require(hasRoom(player.world, part), "part_full");
    // A sample guest answers by itself after the delay, a player has to accept.
    apply(guest, part, true, guest.account().sample ? player.now + answerDelay : 0);
    guest.notify({"part_invited", {{"name", part.name}}});
    return success();
}

Reply acceptPartnershipRequest(Player& player, const Form& form)
{
    const Partnership part = ownPartnership(player, 'm');
    Player applicant = required(player.world.findUser(form.integer("user_id")), "unknown_player");
    // requireFreeToJoin isn't called here. That no member still has an open request rests on
    // joining removing a player's other applications, so enrolment has to keep doing that.
    required(findApplication(applicant, part, false), "part_application_gone");
    require(hasRoom(player.world, part), "part_full");
    admit(applicant, part, player.now);
    applicant.notify({"part_admitted", {{"name", part.name}}});
    return success();
}

// The partnership's side of deleteOwn: it withdraws an invitation or turns down a request, and
// needs the right 'm'. The lookup is tied to the own partnership, so applications to others are
// out of reach.
template <bool invited>
Reply deleteApplicant(Player& player, const Form& form)
{
    const Partnership part = ownPartnership(player, 'm');
    const Player applicant = required(player.world.findUser(form.integer("user_id")), "unknown_player");
    player.db.remove(required(findApplication(applicant, part, invited), "part_application_gone"));
    return success();
}

// The range starts at 1 to leave out the applications with 0, which wait for a player's answer.
// The oldest answer comes first, so it gets the last free place.
void answerForSamples(World& world)
{
    // One at a time, since joining does away with the player's other applications.
    while (const auto entry = world.db.first<Application>(
               "answer_at BETWEEN 1 AND ? AND world_id = ? ORDER BY answer_at LIMIT 1", world.now, world.id)) {
        // Removed before the check for room. If the entry of a full partnership stayed, the query
        // would find it again each time and the loop would not end.
        world.db.remove(*entry);
        const Partnership part = world.db.get<Partnership>(entry->part_id);
        if (!hasRoom(world, part))
            continue;
        Player player = world.player(entry->company_id);
        // Dated with the time the answer was due, so a late run leaves the same times in the log
        // as a punctual one.
        admit(player, part, entry->answer_at);
        // The side that is told is the one that asked: the owner when a sample takes an
        // invitation, the player when a sample partnership grants a request.
        if (entry->invited)
            world.player(part.owner_company)
                .notify({"part_log_joined", {{"user", player.account().username}}}, entry->answer_at);
        else
            player.notify({"part_admitted", {{"name", part.name}}}, entry->answer_at);
    }
}

// Each of the three templates is served under two names, once for invitations and once for
// requests.
const Feature feature("partnership/joining", [](Module& module) {
    module.table<Partnership>();
    module.ownedTable<Member>({"part_id"});
    module.ownedTable<Application>({"answer_at"});
    module.serve(Server::Logistics, "getPartnershipStatus", getPartnershipStatus);
    module.serve(Server::Logistics, "createNewPartnership", createNewPartnership);
    module.serve(Server::Logistics, "getPartnershipDetails", getPartnershipDetails);
    module.serve(Server::Logistics, "requestPartnership", requestPartnership);
    module.serve(Server::Logistics, "acceptPartnershipInvitation", acceptPartnershipInvitation);
    module.serve(Server::Logistics, "deleteOwnInvitation", deleteOwn<true>);
    module.serve(Server::Logistics, "deleteOwnRequest", deleteOwn<false>);
    module.serve(Server::Logistics, "getPartnershipInvitations", getApplicants<true>);
    module.serve(Server::Logistics, "getPartnershipRequests", getApplicants<false>);
    module.serve(Server::Logistics, "inviteNewPartnershipMember", inviteNewPartnershipMember);
    module.serve(Server::Logistics, "acceptPartnershipRequest", acceptPartnershipRequest);
    module.serve(Server::Logistics, "deletePartnershipInvitation", deleteApplicant<true>);
    module.serve(Server::Logistics, "deletePartnershipRequest", deleteApplicant<false>);
    module.catchUpWorld(answerForSamples);
});

} // namespace
} // namespace world::partnership
