/*
 * Holds what the partnership features share: looking up and checking a partnership, joining and
 * leaving, benefits, points, the log and the JSON replies. Membership is kept twice, as a row in
 * partnership_members and as the part_ columns of the player's row, and enrol and withdraw change
 * both together. Benefits are modifiers on each member, worked out from the partnership's fields,
 * so after those fields change grantBenefits has to run again. The functions work on the caller's
 * copy of a Partnership, and addPoints changes that copy without storing it.
 */
#include "world/partnership/rules.h"

#include "world/store/text.h"

namespace world::partnership {
namespace {

constexpr std::array<Int, 6> membersByLevel{5, 7, 9, 11, 13, 15};
constexpr Int pointsPerLevel = 2000;
constexpr const char* settingsSource = "partnership";

Text wildcardSource(size_t index)
{
    return "wildcard" + std::to_string(index + 1);
}

// Modifiers go by their source, so the names here must match those that grantBenefits sets, or a
// discount would outlive the membership.
void removeBenefits(Player& player)
{
    player.removeModifiers(settingsSource);
    for (size_t i = 0; i < wildcards.size(); ++i)
        player.removeModifiers(wildcardSource(i));
}

} // namespace

Partnership ownPartnership(const Player& player, char right)
{
    const User user = player.user();
    Partnership part = required(player.db.find<Partnership>(user.part_id), "part_none");
    // The default right is the zero character, which skips this check, so that plain membership is
    // enough.
    require(!right || user.part_perms.find(right) != Text::npos, "part_no_right");
    return part;
}

Partnership chosenPartnership(const Player& player, const Form& form)
{
    return required(player.db.first<Partnership>("id = ? AND world_id = ?", form.integer("part_id"), player.world.id),
                    "part_unknown");
}

Member membership(const Player& player)
{
    return required(player.db.first<Member>("company_id = ?", player.id), "part_none");
}

std::vector<Player> membersOf(World& world, const Partnership& part)
{
    std::vector<Player> players;
    // The id settles ties, which keeps equal contributors in a stable order. The players are all
    // collected before returning, so disband can delete membership rows while it walks the list.
    for (const Member& member : world.db.all<Member>("part_id = ? ORDER BY score_contribution DESC, id", part.id))
        players.push_back(world.player(member.company_id));
    return players;
}

Int membersLimit(World& world, const Partnership& part)
{
    return tables::at(membersByLevel, world.player(part.owner_company).level(building::Partnership));
}

bool hasRoom(World& world, const Partnership& part)
{
    // The owner has a membership row as well and fills a place. With a limit of 9, eight members
    // leave room for one more and nine leave none.
    return world.db.integer("SELECT COUNT(*) FROM partnership_members WHERE part_id = ?", part.id) <
           membersLimit(world, part);
}

Text checkedName(const World& world, const Text& typed, Int ownId)
{
    // Length and uniqueness are judged on the trimmed name, which is also the one returned. The
    // comparison ignores ASCII case and stays within the world. Passing the partnership's own id
    // lets it keep its name.
    Text name = trimmed(typed);
    require(hasLength(name, 3, 30) && isPlainLine(name), "part_bad_name");
    require(!world.db.integer("SELECT 1 FROM partnerships WHERE world_id = ? AND name = ? COLLATE NOCASE AND id <> ?",
                              world.id, name, ownId),
            "part_name_taken");
    return name;
}

Partnership establish(Player& owner, Partnership part)
{
    part.world_id = owner.world.id;
    part.owner_company = owner.id;
    part.level = std::max<Int>(part.level, 1);
    // Derived from the level, whatever the caller filled in: level 3 needs 6000 points.
    part.next_level = part.level * pointsPerLevel;
    // The first midnight strictly after now. The season change in passDays relies on this being a
    // whole multiple of a day.
    part.next_day = (owner.now / day + 1) * day;
    // The insert comes before enrol, which writes the new id into the member's rows.
    part = owner.db.insert(part);
    enrol(owner, part, allRights, owner.now);
    return part;
}

void enrol(Player& player, const Partnership& part, const Text& rights, Int at)
{
    // The score at the moment of joining is kept, because claimState compares it with a milestone
    // to tell who came too late.
    player.add(Member{.part_id = part.id, .joined_at = at, .joined_score = part.current_score});
    player.db.run("UPDATE players SET part_id = ?, part_name = ?, part_perms = ? WHERE id = ?", part.id, part.name,
                  rights, player.id);
    // Applications to other partnerships go too, since the player now has one.
    player.db.run("DELETE FROM partnership_applications WHERE company_id = ?", player.id);
}

void withdraw(Player& player)
{
    player.db.run("DELETE FROM partnership_members WHERE company_id = ?", player.id);
    player.db.run("UPDATE players SET part_id = 0, part_name = '', part_perms = '' WHERE id = ?", player.id);
    // Counting by the negative of the present value brings the counter to zero. The wildcard cards
    // are left as they are.
    player.count(courtedCounter, -player.counter(courtedCounter));
    removeBenefits(player);
}

void disband(World& world, const Partnership& part)
{
    for (Player& member : membersOf(world, part)) {
        withdraw(member);
        if (member.id != part.owner_company)
            member.notify({"part_disbanded", {{"name", part.name}}});
    }
    for (const char* table : {Application::table, LogEntry::table, Job::table})
        world.db.removeWhere(table, "part_id", part.id);
    // Contracts are kept but lose their bidder. Those in progress become lost, while a result
    // already reached stays.
    world.db.run(
        "UPDATE partnership_contracts SET last_bidder = 0, part_won = 0, result = IIF(result = ?1, ?2, result) "
        "WHERE last_bidder = ?3",
        Int(InProgress), Int(Lost), part.id);
    world.db.remove(part);
}

void apply(Player& player, const Partnership& part, bool invited, Int answerAt)
{
    player.add(Application{
        .world_id = part.world_id, .part_id = part.id, .invited = invited, .date = player.now, .answer_at = answerAt});
}

void grantBenefits(Player& member, const Partnership& part)
{
    // Half the largest value lies far beyond the clock, yet leaves room to add a duration to it
    // without overflow.
    constexpr Int forever = std::numeric_limits<Int>::max() / 2;
    // A percentage of zero sets nothing below, so without this step a discount that was ended
    // would keep its old modifier. A percentage of 15 becomes the factor 0.85.
    removeBenefits(member);
    // The donation is held back when a truck is loaded, so that the pay shown on the way is the pay that arrives.
    for (const auto& [effect, percent] : {std::pair{Effect::FuelPrice, part.r_fuel},
                                          {Effect::ServicePrice, part.r_service},
                                          {Effect::TruckPrice, part.r_trucks},
                                          {Effect::Revenue, part.r_donation}})
        if (percent > 0)
            member.setModifier(effect, settingsSource, 1 - double(percent) / 100, forever);
    // The field holds either a number of cards or an end time. Card counts are far below the
    // clock, so just a running wildcard passes; its 25 percent becomes the factor 1.25.
    for (size_t i = 0; i < wildcards.size(); ++i)
        if (const Int until = part.*wildcards[i].value; until > member.now)
            member.setModifier(Effect::Experience, wildcardSource(i), 1 + double(wildcards[i].reward) / 100, until);
}

void grantBenefitsToAll(World& world, const Partnership& part)
{
    for (Player& member : membersOf(world, part))
        grantBenefits(member, part);
}

Int discountFee(const Partnership& part)
{
    // The donation is not part of the fee. Fuel 5, service 3 and trucks 2 cost 8 * 20 + 2 * 100 =
    // 360.
    return (part.r_fuel + part.r_service) * 20 + part.r_trucks * 100;
}

void addPoints(Partnership& part, Int points)
{
    part.current_score += points;
    part.seassons_score += points;
    part.level_score += points;
    // One gain can cross several levels, and the rest carries over. At level 3 with 5900 points,
    // 300 more make 6200, which leaves 200 at level 4 with 8000 to reach.
    while (part.level_score >= part.next_level) {
        part.level_score -= part.next_level;
        part.next_level = ++part.level * pointsPerLevel;
    }
}

void record(World& world, const Partnership& part, const char* type, const Message& message, std::optional<Int> at)
{
    world.db.insert(
        LogEntry{.part_id = part.id, .type = type, .log = message.stored(), .time = at.value_or(world.now)});
}

Json describe(World& world, const Partnership& part)
{
    const Account owner = world.player(part.owner_company).account();
    Json json = part;
    // The record is converted as a whole, so a field that should stay out of the reply has to be
    // named here.
    for (const char* internal : {"world_id", "owner_company", "next_day", "sample"})
        json.erase(internal);
    json["owner_id"] = owner.id;
    json["owner_name"] = owner.username;
    json["members"] = membersOf(world, part).size();
    json["members_limit"] = membersLimit(world, part);
    return json;
}

Json describe(const Player& player, const Partnership& part)
{
    const User user = player.user();
    // Someone who is merely invited or has applied has no membership row; an empty Member then
    // supplies the nickname and the contribution.
    const Member member = player.db.first<Member>("company_id = ?", player.id).value_or(Member{});
    return {{"id", player.id},
            {"part_id", part.id},
            {"part_name", part.name},
            {"user_id", player.userId},
            {"level", user.level},
            {"avatar", user.avatar},
            {"current_score", user.current_score},
            {"next_level", user.next_level},
            {"trucks", player.company().trucks},
            {"username", player.account().username},
            {"permissions", user.part_perms},
            {"nickname", member.nickname},
            {"score_contribution", member.score_contribution}};
}

Json describeMembers(World& world, const Partnership& part)
{
    Json members = Json::array();
    for (const Player& member : membersOf(world, part))
        members.push_back(describe(member, part));
    return members;
}

} // namespace world::partnership
