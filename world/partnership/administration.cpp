// A partnership's members, settings and log.
#include "world/partnership/rules.h"
#include "world/store/text.h"

namespace world::partnership {
namespace {

// No rights letter is asked for, so every member can see the list, whatever the rights.
Reply getPartnershipMembers(Player& player, const Form&)
{
    return success({{"members", describeMembers(player.world, ownPartnership(player))}});
}

// The user id is looked up first and only then compared with the partnership, so an id from
// elsewhere is refused and the handlers that use this can't touch outsiders.
Player chosenMember(Player& player, const Partnership& part, const Form& form)
{
    Player member = required(player.world.findUser(form.integer("user_id")), "unknown_player");
    require(member.user().part_id == part.id, "part_not_a_member");
    return member;
}

Reply changePartnershipMemberSettings(Player& player, const Form& form)
{
    const Partnership part = ownPartnership(player, 'm');
    const Player target = chosenMember(player, part, form);
    const Text& letters = form.text("permissions");
    // An empty string passes, and takes all rights away.
    require(letters.find_first_not_of(allRights) == Text::npos, "bad_field", {{"field", "permissions"}});
    // Rebuilding from allRights drops duplicates and fixes the order: "cmc" is kept as one c and
    // one m, in the order of allRights. The comparison below needs that, since it would otherwise
    // depend on how the letters were sent.
    Text rights = allRights;
    std::erase_if(rights, [&](char right) { return letters.find(right) == Text::npos; });
    // Only the owner may edit the owner's entry, and only with the full set of rights. That still
    // lets owners change their own nickname.
    require(target.id != part.owner_company || (player.id == target.id && rights == allRights), "part_owner_protected");

    Member member = membership(target);
    member.nickname = form.text("nickname");
    // Checked before either write, so a refused nickname leaves the old nickname and rights as
    // they were.
    require(hasLength(member.nickname, 0, 24) && isPlainLine(member.nickname), "part_bad_nickname");
    player.db.save(member);
    player.db.run("UPDATE players SET part_perms = ? WHERE id = ?", rights, target.id);
    return success();
}

Reply firePartnershipMember(Player& player, const Form& form)
{
    const Partnership part = ownPartnership(player, 'm');
    Player member = chosenMember(player, part, form);
    require(member.id != part.owner_company, "part_owner_protected");
    // It would be a way around the minimum stay.
    require(member.id != player.id, "part_fire_self");
    // The notice and the log entry work from part and member, which were loaded before this call.
    withdraw(member);
    member.notify({"part_fired", {{"name", part.name}}});
    record(player.world, part, "members", {"part_log_left", {{"user", member.account().username}}});
    return success();
}

Reply leaveThePartnership(Player& player, const Form&)
{
    const Partnership part = ownPartnership(player);
    // Owners have to delete the partnership instead; it would be left without one otherwise.
    require(player.id != part.owner_company, "part_owner_stays");
    const Int wait = membership(player).joined_at + player.world.paced(part.quit_limit * day) - player.now;
    // Zero or less means that the stay is over. The hours are rounded up: a wait of 1 is shown as
    // 1 hour, and one of hour + 1 as 2, so the player is never told 0.
    require(wait <= 0, "part_stay_longer", {{"hours", (wait + hour - 1) / hour}});
    withdraw(player);
    record(player.world, part, "members", {"part_log_left", {{"user", player.account().username}}});
    return success();
}

Reply getPartnershipSettings(Player& player, const Form&)
{
    return success({{"partnership", describe(player.world, ownPartnership(player, 's'))}});
}

// Accepts only the listed steps: 10 passes for r_fuel, 15 is refused with the field's name in the
// error.
Int percentage(const Form& form, const char* field, std::initializer_list<Int> steps)
{
    const Int percent = form.integer(field);
    require(std::ranges::count(steps, percent), "bad_field", {{"field", field}});
    return percent;
}

Reply changePartnershipSettings(Player& player, const Form& form)
{
    // The untouched copy serves twice below, to notice that nothing has changed and to work out
    // the rise in the fee.
    const Partnership before = ownPartnership(player, 's');
    Partnership part = before;
    const std::initializer_list<Int> large{0, 10, 20, 30, 40, 50};
    // The donation has to stay below 100 percent, because creditMember divides by 100 -
    // r_donation.
    const std::initializer_list<Int> small{0, 2, 4, 6, 8, 10, 12, 15};
    part.name = checkedName(player.world, form.text("name"), part.id);
    part.info = form.text("info");
    require(isUtf8(part.info) && hasLength(part.info, 0, 500), "part_bad_info");
    part.open_request = form.integer("open_request", 0, 1);
    part.r_fuel = percentage(form, "r_fuel", large);
    part.r_service = percentage(form, "r_service", large);
    part.r_trucks = percentage(form, "r_trucks", small);
    part.r_donation = percentage(form, "r_donation", small);
    part.quit_limit = form.integer("quit_limit", 0, 7);
    // Comparing the JSON covers all converted fields at once. Saving an unchanged form ends here,
    // with no log entry, charge or update.
    if (Json(part) == Json(before))
        return success();

    const Text user = player.account().username;
    record(player.world, part, "settings", {"part_log_settings", {{"user", user}}});
    // Today is paid for already, so only a rise is due now.
    if (const Int due = discountFee(part) - discountFee(before); due > 0) {
        // With a fee of 500 before and 800 now, 300 is due. A lower fee gives a negative
        // difference, which skips this block, so nothing is paid back.
        require(part.money >= due, "part_budget_short", {{"money", due}});
        part.money -= due;
        record(player.world, part, "discounts", {"part_log_discounts_paid", {{"money", due}}});
    }
    // Stores the new settings and the reduced budget in one write.
    player.db.save(part);
    // Each member's row holds a copy of the name, which has to follow a rename.
    player.db.run("UPDATE players SET part_name = ? WHERE part_id = ?", part.name, part.id);
    grantBenefitsToAll(player.world, part);
    return success();
}

Reply deleteThePartnership(Player& player, const Form&)
{
    const Partnership part = ownPartnership(player);
    // Tested against the owner and not a rights letter, so this can't be handed to another member.
    require(player.id == part.owner_company, "part_no_right");
    disband(player.world, part);
    return success();
}

Reply getPartnershipLogs(Player& player, const Form& form)
{
    Json logs = Json::array();
    // The type "all" matches each row, any other value only rows of that type, and an unknown one
    // gives an empty list. The id settles the order of entries with the same time. The text is
    // stored as a message and translated for whoever reads it.
    for (const LogEntry& entry :
         player.db.all<LogEntry>("part_id = ? AND ? IN ('all', type) ORDER BY time DESC, id DESC LIMIT 100",
                                 ownPartnership(player).id, form.text("type")))
        logs.push_back({{"log", player.translate(entry.log)}, {"time", entry.time}});
    return success({{"logs", logs}});
}

/// An owner who starts again hands the partnership to the best of the other players in it.
void leaveOnClosing(Player& player, CompanyClosing&)
{
    auto part = player.db.find<Partnership>(player.user().part_id);
    if (!part)
        return;
    // Comes before the search for an heir, which is meant to look at the remaining members only.
    withdraw(player);
    if (part->owner_company != player.id)
        return;
    for (const Player& heir : membersOf(player.world, *part)) {
        // Sample companies can't inherit, so a partnership with nobody else left is disbanded
        // below.
        if (heir.account().sample)
            continue;
        part->owner_company = heir.id;
        player.db.save(*part);
        // Ownership and rights are stored apart. Without this the new owner would keep only the
        // letters held as a member.
        player.db.run("UPDATE players SET part_perms = ? WHERE id = ?", allRights, heir.id);
        return;
    }
    disband(player.world, *part);
}

// The handlers sit in the unnamed namespace, so requests and the closing event reach them through
// this object.
const Feature feature("partnership/administration", [](Module& module) {
    module.table<LogEntry>({"part_id"});
    module.serve(Server::Logistics, "getPartnershipMembers", getPartnershipMembers);
    module.serve(Server::Logistics, "changePartnershipMemberSettings", changePartnershipMemberSettings);
    module.serve(Server::Logistics, "firePartnershipMember", firePartnershipMember);
    module.serve(Server::Logistics, "leaveThePartnership", leaveThePartnership);
    module.serve(Server::Logistics, "getPartnershipSettings", getPartnershipSettings);
    module.serve(Server::Logistics, "changePartnershipSettings", changePartnershipSettings);
    module.serve(Server::Logistics, "deleteThePartnership", deleteThePartnership);
    module.serve(Server::Logistics, "getPartnershipLogs", getPartnershipLogs);
    module.on<CompanyClosing>(leaveOnClosing);
});

} // namespace
} // namespace world::partnership
