/*
 * Turns a company's totals and counters into achievement levels, and serves leaderboards page by
 * page. Player rankings come from one query over the asker's world, while partnership rankings are
 * obtained by raising `PartnershipsRanked` and reading its rows. Both take the same offset and
 * page size, and the type is checked before either is asked.
 */
#include "world/core/module.h"

namespace world {
namespace {

Json achievement(Int current, Int firstGoal)
{
    Int level = 1;
    Int next = firstGoal;
    // Goals triple, and one that is exactly reached counts as passed. With a first goal of 3 and
    // 10 tickets, `next` goes 3, 9, 27, which gives level 3. The first goal must be above 0, or
    // tripling would never get past `current`.
    for (; next <= current; next *= 3)
        ++level;
    return {{"level", level}, {"current", current}, {"next", next}};
}

Reply getAchievements(Player& player, const Form&)
{
    const Company company = player.company();
    Json all{{"total_km", achievement(company.total_km, 1000)}, {"tickets", achievement(company.tickets, 3)}};
    constexpr std::pair<const char*, Int> counted[]{
        {"total_routes", 5}, {"crashes", 1}, {"total_spent", 50'000}, {"total_wages", 1000}, {"total_krz", 100}};
    for (const auto& [name, firstGoal] : counted)
        all[name] = achievement(player.counter(name), firstGoal);
    return success({{"achievements", all}});
}

Json rankedPlayers(const Player& player, const Text& type, Int offset, Int limit)
{
    // A type that the CASE doesn't name sorts by level, which is how "level" itself works. The
    // closing `user_id` settles full ties, so that players keep their places from one page to the
    // next.
    return player.db.rows(
        "SELECT user_id, username, level, avatar, current_score, next_level, money, reputation, "
        "IFNULL((SELECT value FROM counters WHERE company_id = p.id AND name = 'total_planes'), 0) AS total_planes "
        "FROM players p JOIN companies USING (id, world_id) JOIN accounts a ON a.id = user_id WHERE world_id = ? "
        "ORDER BY CASE ? WHEN 'money' THEN money WHEN 'reputation' THEN reputation WHEN 'planes' THEN total_planes "
        "ELSE level END DESC, level DESC, current_score DESC, user_id LIMIT ? OFFSET ?",
        player.world.id, type, limit, offset);
}

Reply getLeaderboard(Player& player, const Form& form)
{
    const Text& type = form.text("type");
    const Int page = form.integer("page", 1);
    const Int entries = form.integer("entries", 1, 100);
    // Pages count from 1: page 3 with 20 entries skips 40 rows.
    const Int offset = (page - 1) * entries;

    const bool partnerships = type == "part-current" || type == "part-seassons" || type == "part-level";
    require(partnerships || type == "level" || type == "money" || type == "reputation" || type == "planes", "bad_field",
            {{"field", "type"}});
    const Json rows = partnerships ? player.raise(PartnershipsRanked{type, offset, entries}).rows
                                   : rankedPlayers(player, type, offset, entries);
    return success({{"page", page}, {"type", type}, {"leaderboard", rows}});
}

const Feature feature("social/rankings", [](Module& module) {
    module.serve(Server::Logistics, "getAchievements", getAchievements);
    module.serve(Server::Logistics, "getLeaderboard", getLeaderboard);
});

} // namespace
} // namespace world
