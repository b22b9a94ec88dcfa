#pragma once

#include "world/catalogue/catalogue.h"
#include "world/catalogue/tables.h"
#include "world/core/account_records.h"
#include "world/core/settings.h"
#include "world/http/exchange.h"
#include "world/store/database.h"

namespace world {

class Player;

/// One of the three regions, for the length of one request.
struct Region {
    static constexpr std::array<std::string_view, 3> names{"ro", "eu", "us"};

    Database& db;
    const Settings& settings;
    const Request& request;
    const Int now;
    const Text name;

    /// By user name, whatever its case.
    std::optional<Account> findAccount(const Text& username) const;
    /// The login that the request carries; refuses without one.
    Session session() const;
};

/// One of a region's two worlds, for the length of one request.
class World {
public:
    /// As the game numbers them within a region.
    enum Number : Int { Ordinary = 1, Speed = 2 };
    static constexpr std::array numbers{Ordinary, Speed};

    World(Region& region, Number number);

    Region& region;
    Database& db;
    const Settings& settings;
    const Int now;
    const Number number;
    /// Unique among all regions: what a `world_id` column holds.
    const Int id;

    bool isSpeed() const { return number == Speed; }
    /// How many times as fast as in life trucks drive and buildings go up.
    Int pace() const { return isSpeed() ? 60 : 1; }
    /// What a wait of so many seconds takes at this world's pace.
    Int paced(Int seconds) const { return (seconds + pace() - 1) / pace(); }
    /// Its step in an address.
    static std::string_view path(Number number) { return number == Speed ? "speed" : "standard"; }

    const std::vector<City>& cities() const;
    /// Refuses if this world's map has no such city.
    const City& city(Int cityId) const;
    Int distance(Int fromCity, Int toCity) const;
    /// The other cities, nearest first.
    std::vector<City> citiesNear(Int cityId, size_t count) const;

    /// By company id, which must be one of this world.
    Player player(Int companyId);
    /// Among those who have a company here, by the user id or the name that the game shows.
    std::optional<Player> findUser(Int userId);
    std::optional<Player> findUser(const Text& username);
    /// The companies that came with the world, the biggest first.
    std::vector<Player> samples();
    /// The account's player here, made on the first visit.
    Player enter(const Account& account);

    /// How many players have made a request in the last few minutes.
    Int playersOnline() const;
    static constexpr Int onlineFor = 5 * minute;
};

} // namespace world
