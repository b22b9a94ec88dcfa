/*
 * Answers questions about a region and its worlds: who is logged in, which cities the map has, and
 * which player belongs to a company, user or account. Regions share the tables, so queries on
 * accounts filter by region name and queries on players by world id. Player objects are made on
 * demand from ids found in the database.
 */
#include "world/core/world.h"

#include "world/core/player.h"
#include "world/core/secrets.h"

namespace world {
namespace {

std::vector<City> citiesOn(std::string_view map)
{
    std::vector<City> cities;
    std::ranges::copy_if(catalogue<City>(), std::back_inserter(cities), [&](const City& c) { return c.map == map; });
    return cities;
}

// The region's place in the list times two, plus the world's number: "ro" has 1 and 2, "eu" 3 and
// 4, "us" 5 and 6. Rows store these ids, so reordering the names would hand them to other worlds.
Int worldId(const Region& region, World::Number number)
{
    return (std::ranges::find(Region::names, region.name) - Region::names.begin()) * std::ssize(World::numbers) +
           number;
}

} // namespace

std::optional<Account> Region::findAccount(const Text& username) const
{
    return db.first<Account>("region = ? AND username = ? COLLATE NOCASE", name, username);
}

// The accounts of the region are part of the condition, so a token issued in one region is refused
// in another.
Session Region::session() const
{
    return required(db.first<Session>("token_digest = ? AND user_id IN (SELECT id FROM accounts WHERE region = ?)",
                                      tokenDigest(request.login), name),
                    "not_logged_in");
}

World::World(Region& region, Number number)
    : region(region), db(region.db), settings(region.settings), now(region.now), number(number),
      id(worldId(region, number))
{
}

const std::vector<City>& World::cities() const
{
    // Each map is filtered once and kept for the life of the program, so references and pointers
    // to its cities stay valid.
    if (region.name == "us") {
        static const auto america = citiesOn("america");
        return america;
    }
    static const auto europe = citiesOn("europe");
    return europe;
}

const City& World::city(Int cityId) const
{
    // The data file is in the order of its ids.
    const auto found = std::ranges::lower_bound(cities(), cityId, {}, &City::id);
    // lower_bound gives the first id that is not smaller, which may be another city's, so equality
    // is checked too.
    require(found != cities().end() && found->id == cityId, "unknown_city");
    return *found;
}

Int World::distance(Int fromCity, Int toCity) const
{
    return world::distance(city(fromCity), city(toCity));
}

std::vector<City> World::citiesNear(Int cityId, size_t count) const
{
    const City& centre = city(cityId);
    // A multimap, because cities at the same distance must not replace one another.
    std::multimap<Int, const City*> byDistance;
    for (const City& other : cities())
        if (other.id != cityId)
            byDistance.emplace(world::distance(centre, other), &other);

    std::vector<City> nearest;
    for (auto next = byDistance.begin(); next != byDistance.end() && nearest.size() < count; ++next)
        nearest.push_back(*next->second);
    return nearest;
}

Player World::player(Int companyId)
{
    // Zero stands for no such player in this world.
    const Int userId = db.integer("SELECT user_id FROM players WHERE id = ? AND world_id = ?", companyId, id);
    require(userId != 0, "unknown_player");
    return {*this, companyId, userId};
}

std::optional<Player> World::findUser(Int userId)
{
    // The join leaves out players who have no company row yet; enter() does find them.
    const Int companyId = db.integer(
        "SELECT id FROM players JOIN companies USING (id, world_id) WHERE user_id = ? AND world_id = ?", userId, id);
    return companyId ? std::optional(Player(*this, companyId, userId)) : std::nullopt;
}

std::optional<Player> World::findUser(const Text& username)
{
    const auto account = region.findAccount(username);
    return account ? findUser(account->id) : std::nullopt;
}

std::vector<Player> World::samples()
{
    std::vector<Player> players;
    for (const Json& row : db.rows("SELECT p.id, user_id FROM players p JOIN accounts a ON a.id = user_id "
                                   "WHERE world_id = ? AND sample ORDER BY p.id",
                                   id))
        players.emplace_back(*this, row["id"], row["user_id"]);
    return players;
}

Player World::enter(const Account& account)
{
    // Looks at players alone, so an account that has been here but founded nothing keeps its
    // player and does not get a second one.
    Int companyId = db.integer("SELECT id FROM players WHERE user_id = ? AND world_id = ?", account.id, id);
    if (!companyId)
        companyId = db.insert(newUser(*this, account.id)).id;
    return {*this, companyId, account.id};
}

Int World::playersOnline() const
{
    // A player last seen exactly `onlineFor` seconds ago no longer counts.
    return db.integer("SELECT COUNT(*) FROM players WHERE world_id = ? AND seen_at > ?", id, now - onlineFor);
}

} // namespace world
