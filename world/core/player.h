#pragma once

#include "world/core/fleet_records.h"
#include "world/core/world.h"
#include "world/http/reply.h"

namespace world {

/// What money moves for. The first nine are the categories of the spending statistics.
enum class Category { Refill, Wages, Bank, WeeklyTax, Trucks, Service, Trailer, Buildings, Other, Deliveries };
inline constexpr std::array<std::string_view, 10> categoryKeys{
    "refill", "wages", "bank", "weekly_tax", "trucks", "service", "trailer", "buildings", "other", "deliveries"};

/// What a modifier multiplies. A discount of 10 % is the factor 0.9 on a price.
enum class Effect { Speed, Fatigue, Consumption, Wear, Revenue, Experience, FuelPrice, ServicePrice, TruckPrice };

enum class Premium { Table, Speed, Drivers };

/// A player in one world. It holds nothing but ids: every call reads or writes the database at once, so it can be
/// copied freely and never goes stale. A call that takes something refuses when there is not enough.
class Player {
public:
    Player(World& world, Int id, Int userId);

    World& world;
    Database& db;
    const Int now;
    /// The id of the player's row, company and location: what a `company_id` column holds.
    const Int id;
    /// The account's id: what the game calls a user id, and what goes into replies that name a player.
    const Int userId;

    Account account() const { return db.get<Account>(userId); }
    User user() const { return db.get<User>(id); }
    Company company() const { return db.get<Company>(id); }
    bool hasCompany() const;
    Int homeCity() const;
    /// 0 while it is not built.
    Int level(building::Type type) const;
    /// Refuses while it is not built; otherwise its level.
    Int requireBuilding(building::Type type) const;

    /// The company's records of a kind.
    template <Record R>
    std::vector<R> all() const
    {
        return db.all<R>("company_id = ?", id);
    }

    /// Refuses unless the company has a record of that id.
    template <Record R>
    R owned(Int recordId) const
    {
        return required(db.first<R>("id = ? AND company_id = ?", recordId, id), "not_yours");
    }

    /// Stores a new record as the company's.
    template <Record R>
    R add(R record)
    {
        record.company_id = id;
        return db.insert(std::move(record));
    }

    // Money moves only through these. `at` dates a movement that fell due while the player was away.
    void spend(Int amount, Category category, const Message& action);
    /// Takes what is due even if that leaves the company in debt.
    void charge(Int amount, Category category, const Message& action, std::optional<Int> at = {});
    void earn(Int amount, Category category, const Message& action, std::optional<Int> at = {});

    void spendKrz(Int amount);
    void earnKrz(Int amount);
    /// Charges for the wait until `finish`, by started hours, and tells the price. Refuses if it is over.
    Int paySkip(Int finish, Int multiplier = 1);

    void useClocks(Int points);
    /// Tells how many of them there was room for.
    Int addClocks(Int points);

    /// A new level rests every driver.
    void addExperience(Int points);
    void addReputation(Int points);

    bool hasPremium(Premium feature) const;
    /// Adds to what is left of it, and tells when it now ends.
    Int extendPremium(Premium feature, Int seconds);

    /// Lifetime totals by name. "total_spent", "total_wages" and "total_krz" are counted by the calls above.
    Int counter(std::string_view name) const;
    void count(std::string_view name, Int amount = 1);

    /// From now until `until`, in place of whatever `source` gave for this effect before.
    void setModifier(Effect effect, std::string_view source, double factor, Int until);
    void removeModifiers(std::string_view source);
    /// Those that have not ended by `since`; now unless given.
    std::vector<Modifier> modifiers(Effect effect, std::optional<Int> since = {}) const;
    /// The product of the modifiers that hold at a time; now unless given.
    double factor(Effect effect, std::optional<Int> at = {}) const;

    void notify(const Message& message, std::optional<Int> at = {});
    /// In the language in which the player last asked for something.
    Text text(const Message& message) const;
    /// The same for a stored message.
    Text translate(const Text& stored) const;

    /// Applies the time that has passed. Done before each operation for the one who asks, and for nobody else.
    void catchUp();
    /// Notes that the player is the one who asks, and catches up.
    void arrive();

    /// Tells every module that listens, at once and in this transaction. Returns the event as they left it.
    template <class Event>
    Event raise(Event event)
    {
        deliver(typeid(Event), &event);
        return event;
    }

private:
    void deliver(const std::type_info& type, void* event);
    void book(Int amount, Category category, const Message& action, Int at);
    Text language() const;
};

/// A player's row as it is before the first company, and after a reset.
User newUser(const World& world, Int userId);
/// The experience that takes a player from this level to the next.
Int experienceNeeded(Int level);
Message buildingName(Int type);

} // namespace world
