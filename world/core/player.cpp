/*
 * Turns a player's calls into database statements, so that a change is there for the next call to
 * read. Money goes through book, which moves the balance and records the transaction; spend checks
 * the balance first, while charge does not. For the player who asks, arrive runs catchUp, which
 * adds clock points and raises TimePassed so that listening modules can settle the period since
 * the last visit.
 */
#include "world/core/player.h"

#include "world/core/events.h"
#include "world/core/module.h"

namespace world {
namespace {

// The keys stand in the order of Effect, whose value is the index, so the two must change
// together.
std::string_view keyOf(Effect effect)
{
    constexpr std::array<std::string_view, 9> keys{"speed",      "fatigue",    "consumption",   "wear",       "revenue",
                                                   "experience", "fuel_price", "service_price", "truck_price"};
    return keys.at(static_cast<size_t>(effect));
}

// Gives the member that holds the feature's end, for reading or writing; the order must match
// Premium.
Int User::*endOf(Premium feature)
{
    constexpr std::array ends{&User::premium_table, &User::premium_speed, &User::premium_drivers};
    return ends.at(static_cast<size_t>(feature));
}

/// A negative price would turn a payment into a gift, whichever mistake it came from.
Int checked(Int amount)
{
    if (amount < 0)
        throw std::logic_error("a negative amount");
    return amount;
}

} // namespace

User newUser(const World& world, Int userId)
{
    return {.user_id = userId,
            .world_id = world.id,
            .avatar = "m0",
            .clock = tables::mostClockPoints,
            .level = 1,
            .next_level = experienceNeeded(1),
            .december = Text(25, '0'),
            .updated_at = world.now};
}

Int experienceNeeded(Int level)
{
    // Level 1 needs 100, level 2 needs 300 and level 3 needs 600.
    return 50 * level * (level + 1);
}

Message buildingName(Int type)
{
    return "building_" + std::to_string(type);
}

Player::Player(World& world, Int id, Int userId) : world(world), db(world.db), now(world.now), id(id), userId(userId) {}

bool Player::hasCompany() const
{
    return db.integer("SELECT 1 FROM companies WHERE id = ?", id);
}

Int Player::homeCity() const
{
    return db.integer("SELECT city_id FROM companies WHERE id = ?", id);
}

Int Player::level(building::Type type) const
{
    // Other players are not brought up to the clock, so a build that has ended may not have been taken over yet.
    return db.integer("SELECT IIF(working_finish <= ?, MAX(level, working_level), level) FROM buildings "
                      "WHERE company_id = ? AND building_type = ?",
                      now, id, Int(type));
}

Int Player::requireBuilding(building::Type type) const
{
    const Int built = level(type);
    require(built > 0, "building_needed", {{"building", buildingName(type)}, {"level", 1}});
    return built;
}

void Player::book(Int amount, Category category, const Message& action, Int at)
{
    if (amount == 0)
        return;
    // The earlier balance is derived from the returned one: with 500 and an amount of -200, after
    // is 300 and before is 300 + 200 = 500.
    const Int after = db.integer("UPDATE companies SET money = money + ? WHERE id = ? RETURNING money", amount, id);
    add(Transaction{.before_transaction = after - amount,
                    .money_transaction = amount,
                    .after_transaction = after,
                    .category = Text(categoryKeys.at(static_cast<size_t>(category))),
                    .action = action.stored(),
                    .date = at});
}

void Player::spend(Int amount, Category category, const Message& action)
{
    // A price of 0 passes even when the company is in debt; without that exception a negative
    // balance would refuse it.
    require(amount == 0 || company().money >= amount, "not_enough_money");
    charge(amount, category, action);
}

void Player::charge(Int amount, Category category, const Message& action, std::optional<Int> at)
{
    book(-checked(amount), category, action, at.value_or(now));
    count("total_spent", amount);
    if (category == Category::Wages)
        count("total_wages", amount);
}

void Player::earn(Int amount, Category category, const Message& action, std::optional<Int> at)
{
    book(checked(amount), category, action, at.value_or(now));
}

void Player::spendKrz(Int amount)
{
    // The balance is tested inside the UPDATE, so check and payment are one step; if no row
    // matches, nothing is taken and the call refuses. KRZ belong to the account, hence userId and
    // not id.
    require(db.run("UPDATE accounts SET diamonds = diamonds - ?1 WHERE id = ?2 AND diamonds >= ?1", checked(amount),
                   userId),
            "not_enough_krz");
    count("total_krz", amount);
}

void Player::earnKrz(Int amount)
{
    db.run("UPDATE accounts SET diamonds = diamonds + ? WHERE id = ?", checked(amount), userId);
}

Int Player::paySkip(Int finish, Int multiplier)
{
    require(finish > now, "nothing_to_skip");
    // Adding hour - 1 before the division rounds up: a wait of hour + 1 gives 2 * hour / hour, so
    // two hours are paid.
    const Int price = tables::krzPerSkippedHour * ((finish - now + hour - 1) / hour) * std::max<Int>(multiplier, 1);
    spendKrz(price);
    return price;
}

void Player::useClocks(Int points)
{
    require(db.run("UPDATE players SET clock = clock - ?1 WHERE id = ?2 AND clock >= ?1", checked(points), id),
            "not_enough_clocks");
}

Int Player::addClocks(Int points)
{
    // The inner maximum gives 0 when the clock already stands above the limit, where the
    // difference would be negative and take points away.
    const Int added = std::min(checked(points), std::max<Int>(tables::mostClockPoints - user().clock, 0));
    db.run("UPDATE players SET clock = clock + ? WHERE id = ?", added, id);
    return added;
}

void Player::addExperience(Int points)
{
    User me = user();
    const Int oldLevel = me.level;
    me.total_score += checked(points);
    me.current_score += points;
    // One gain can cross several levels: 450 points at level 1 with none so far leave 350 at level
    // 2 and 50 at level 3, where 600 are needed.
    while (me.current_score >= me.next_level) {
        me.current_score -= me.next_level;
        me.next_level = experienceNeeded(++me.level);
    }
    db.save(me);
    if (me.level == oldLevel)
        return;
    db.run("UPDATE drivers SET energy_left = 100 WHERE company_id = ?", id);
    // Raised after the save, so listeners read the new level, and once with the final level even
    // if several were gained.
    raise(LevelReached{me.level});
}

void Player::addReputation(Int points)
{
    db.run("UPDATE companies SET reputation = MAX(reputation + ?, 0) WHERE id = ?", points, id);
}

bool Player::hasPremium(Premium feature) const
{
    return user().*endOf(feature) >= now;
}

Int Player::extendPremium(Premium feature, Int seconds)
{
    User me = user();
    Int& end = me.*endOf(feature);
    // Counting from the later of the two keeps unused time, and starts a lapsed feature from now
    // instead of from its past end.
    end = std::max(end, now) + checked(seconds);
    db.save(me);
    return end;
}

Int Player::counter(std::string_view name) const
{
    return db.integer("SELECT value FROM counters WHERE company_id = ? AND name = ?", id, name);
}

void Player::count(std::string_view name, Int amount)
{
    // The row is created by the first count of a name, when the UPDATE finds none to change.
    if (!db.run("UPDATE counters SET value = value + ? WHERE company_id = ? AND name = ?", amount, id, name))
        add(Counter{.name = Text(name), .value = amount});
}

void Player::setModifier(Effect effect, std::string_view source, double factor, Int until)
{
    // The old one is ended and not deleted: it still holds for time that the player has yet to be brought through.
    db.run("UPDATE modifiers SET ends_at = MIN(ends_at, ?) WHERE company_id = ? AND effect = ? AND source = ?", now, id,
           keyOf(effect), source);
    add(Modifier{
        .effect = Text(keyOf(effect)), .source = Text(source), .factor = factor, .starts_at = now, .ends_at = until});
}

void Player::removeModifiers(std::string_view source)
{
    // MIN leaves a modifier that ended earlier at its own end instead of stretching it to now.
    db.run("UPDATE modifiers SET ends_at = MIN(ends_at, ?) WHERE company_id = ? AND source = ?", now, id, source);
}

std::vector<Modifier> Player::modifiers(Effect effect, std::optional<Int> since) const
{
    // Looks at the end only, so the result can hold modifiers that start after the given time;
    // factor leaves those out.
    return db.all<Modifier>("company_id = ? AND effect = ? AND ends_at > ?", id, keyOf(effect), since.value_or(now));
}

double Player::factor(Effect effect, std::optional<Int> at) const
{
    double product = 1;
    // A modifier holds from starts_at up to but not including ends_at, so one that setModifier
    // replaces and its successor do not both count at the moment of change. Factors 0.9 and 0.5
    // together give 0.45.
    for (const Modifier& modifier : modifiers(effect, at))
        if (modifier.starts_at <= at.value_or(now))
            product *= modifier.factor;
    return product;
}

void Player::notify(const Message& message, std::optional<Int> at)
{
    constexpr Int kept = 100;
    add(Notification{.notification = message.stored(), .last_update = at.value_or(now)});
    // Keeps the newest 100 by id. LIMIT -1 means no limit in SQLite, and is there because OFFSET
    // needs a LIMIT before it.
    db.run("DELETE FROM notifications WHERE id IN "
           "(SELECT id FROM notifications WHERE company_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
           id, kept);
}

Text Player::language() const
{
    return db.rows("SELECT lang FROM players WHERE id = ?", id).at(0).at("lang");
}

Text Player::text(const Message& message) const
{
    return message.in(language());
}

Text Player::translate(const Text& stored) const
{
    return Message::translate(stored, language());
}

void Player::catchUp()
{
    const Int since = db.integer("SELECT updated_at FROM players WHERE id = ?", id);
    if (since >= now)
        return;
    // Moved forward before the event, so a catchUp called again at the same time returns at once
    // and does not apply the period twice.
    db.run("UPDATE players SET updated_at = ? WHERE id = ?", now, id);
    // Counts the hour marks passed, not the length of the absence: from 10:59 to 11:01 is one.
    // Frequent short visits therefore lose no points. In a speed world a single mark fills the
    // clock.
    addClocks((now / hour - since / hour) * (world.isSpeed() ? tables::mostClockPoints : 1));
    if (hasCompany())
        raise(TimePassed{since});
    // Deleted only after TimePassed, because listeners may still ask for the factor at a time
    // within the period.
    db.run("DELETE FROM modifiers WHERE company_id = ? AND ends_at <= ?", id, now);
}

void Player::arrive()
{
    if (const Account mine = account(); mine.ban_user_time > now)
        throw Refusal{{"account_banned",
                       {{"hours", (mine.ban_user_time - now + hour - 1) / hour}, {"reason", mine.ban_user_reason}}}};
    // A language that is not in the list falls back to its first entry.
    const auto language = std::ranges::find(languages, world.region.request.lang);
    db.run("UPDATE players SET seen_at = ?, lang = ? WHERE id = ?", now,
           language == languages.end() ? languages.front() : *language, id);
    db.atomically([this] { catchUp(); });
}

void Player::deliver(const std::type_info& type, void* event)
{
    // The event goes by address, so listeners change the very object that raise returns. The type
    // must be the event's own, since the listener casts the pointer back by it.
    modules().deliver(type, this, event);
}

} // namespace world
