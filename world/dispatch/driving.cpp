// How time moves every truck, long-haul or city, and tires and rests the drivers.
#include "world/dispatch/rules.h"

#include <cmath>

namespace world::dispatch {
namespace {

/// The style to which a truck returns when its driver has slept.
struct Rest {
    // Stored because the sleep may end in a later request than the one in which it began.
    RECORD("truck_rests")
    FIELD(Int, company_id)
    FIELD(Int, truck)
    FIELD(Int, style)
};

/// What a style multiplies, and the percent of the cargo that it spoils in 100 km.
struct Manner {
    // The first three are factors on the truck's own figures, 1 being unchanged. Cargo damage adds
    // up: at 1.5, a load gains 0.75 points in 50 km.
    double speed, consumption, fatigue, cargoDamage;
};
constexpr std::array<Manner, 4> manners{
    {{0.88, 0.85, 0.9, 0}, {1, 1, 1, 0.1}, {1.15, 1.2, 1.15, 0.6}, {1.3, 1.4, 1.3, 1.5}}};

constexpr double fullEnergy = 100;
constexpr double energyPerHourDriven = 9;
constexpr double energyPerHourRested = 14;
/// A second driver with less does not take the wheel.
constexpr double energyToTakeOver = 25;
constexpr double roadsideFuelPrice = 1.3;
constexpr double premiumSpeed = 1.1;
constexpr double premiumFatigue = 0.9;
/// A very fast truck tries its luck whenever its odometer passes a multiple of this.
constexpr double kmPerRisk = 100;
// Sums of doubles seldom reach zero exactly, so energy, fuel or road below this counts as used up.
// Otherwise the loop would go on with stretches of next to no length.
constexpr double negligible = 1e-6;

// Kilometres per road hour, before style and influences. City trucks are slower the bigger they
// are: size 12 already falls in the middle group.
double cruisingSpeed(const Truck& truck)
{
    if (!truck.for_city)
        return 70;
    return truck.size < 12 ? 20 : truck.size < 18 ? 18 : 15;
}

/// The modifiers and premium features of a player, as they came and went during the time to be caught up.
class Influences {
public:
    Influences(const Player& player, Int since)
    {
        for (const Effect effect : {Effect::Speed, Effect::Fatigue, Effect::Consumption})
            for (const Modifier& modifier : player.modifiers(effect, since))
                m_spans.push_back({effect, modifier.factor, double(modifier.starts_at), double(modifier.ends_at)});
        const User user = player.user();
        m_swapsUntil = double(user.premium_drivers);
        // Premium features become spans from 0 to their expiry, so factor() and steadyUntil()
        // treat them like any modifier.
        m_spans.push_back({Effect::Speed, premiumSpeed, 0, double(user.premium_speed)});
        m_spans.push_back({Effect::Fatigue, premiumFatigue, 0, m_swapsUntil});
    }

    double factor(Effect effect, double at) const
    {
        double product = 1;
        // A span includes its start but not its end, so of two that meet, only the later one
        // counts at the moment between them.
        for (const Span& span : m_spans)
            if (span.effect == effect && span.from <= at && at < span.until)
                product *= span.factor;
        return product;
    }

    /// Until when the factors stay as they are at `at`; `limit` at the latest.
    double steadyUntil(double at, double limit) const
    {
        // Edges at or before `at` are already reflected in the factors; the nearest later one ends
        // the stretch.
        for (const Span& span : m_spans)
            for (const double edge : {span.from, span.until})
                if (edge > at)
                    limit = std::min(limit, edge);
        return limit;
    }

    bool swapsDrivers(double at) const { return at < m_swapsUntil; }

private:
    struct Span {
        Effect effect;
        double factor, from, until;
    };

    std::vector<Span> m_spans;
    double m_swapsUntil = 0;
};

/// Brings one truck and its crew up to the clock, in stretches within which nothing changes but the figures. So the
/// outcome does not depend on how often the player asks.
class Journey {
public:
    // A road hour shrinks with the world's pace: at pace 60 it takes one minute of the clock.
    Journey(Player& player, Truck& truck, const Influences& influences, Int since)
        : m_player(player), m_truck(truck), m_influences(influences), m_crew(crewOf(player, truck)),
          m_time(double(since)), m_now(double(player.now)), m_hour(double(hour) / double(player.world.pace()))
    {
    }

    // Each turn of the loop deals with the first thing that keeps the truck from driving, and only
    // a truck with none of them drives. Relieving the driver and refuelling may take no time, so
    // they must change the state that led to them: the next turn then finds a fit driver, a
    // resting truck, fuel or a stopped truck. Without that the loop would not end.
    void run()
    {
        while (m_time < m_now) {
            m_truck.current_speed = 0;
            if (!m_truck.route_destination || m_truck.driving_style == Stopped || !m_truck.damaged.empty() ||
                m_crew.empty())
                waitUntil(m_now);
            else if (const auto freeAt = double(std::max(m_truck.blocked_finish, m_crew[0].blocked_finish));
                     freeAt > m_time)
                waitUntil(freeAt);
            else if (m_truck.driving_style == Resting)
                sleep();
            else if (m_crew[0].energy_left < negligible)
                relieveDriver();
            else if (m_truck.fuel_left < negligible)
                refuelAtRoadside();
            else
                driveStretch();
        }
        save();
    }

private:
    // Charges and notices carry the moment on the journey at which they happened, not the time of
    // the request.
    Int moment() const { return std::llround(m_time); }
    Message about(const char* key, Json arguments = Json::object()) const
    {
        arguments["plate"] = m_truck.plate;
        return {key, arguments};
    }

    void save()
    {
        m_player.db.save(m_truck);
        for (Driver& driver : m_crew)
            m_player.db.save(driver);
    }

    // Takes road hours. Starting at seat 1 leaves out the driver at the wheel, who sits in seat 0.
    void restCrew(size_t firstSeat, double hours)
    {
        for (size_t seat = firstSeat; seat < m_crew.size(); ++seat)
            m_crew[seat].energy_left = std::min(fullEnergy, m_crew[seat].energy_left + hours * energyPerHourRested);
    }

    void waitUntil(double end)
    {
        // Cut off at the present, since a block or a sleep may last beyond it.
        end = std::min(end, m_now);
        restCrew(0, (end - m_time) / m_hour);
        m_time = end;
    }

    void sleep()
    {
        // Only the first driver's energy decides: from 30, the missing 70 at 14 an hour take 5
        // road hours.
        const double awake = m_time + (fullEnergy - m_crew[0].energy_left) / energyPerHourRested * m_hour;
        waitUntil(awake);
        // Still asleep at the present: the style stays Resting, and the next catch-up goes on from
        // the energy saved now.
        if (awake > m_now)
            return;
        const auto rest = m_player.db.first<Rest>("truck = ?", m_truck.id);
        m_truck.driving_style = rest ? rest->style : Normal;
    }

    void relieveDriver()
    {
        // The second driver takes over only while the premium feature lasts, with enough energy
        // and not blocked. Otherwise the whole truck rests, and the next turn of the loop puts it
        // to sleep.
        if (m_crew.size() == 2 && m_influences.swapsDrivers(m_time) && m_crew[1].energy_left >= energyToTakeOver &&
            m_crew[1].blocked_finish <= moment()) {
            std::swap(m_crew[0], m_crew[1]);
            // The ids on the truck change along with the crew, so that the saved truck names the
            // same driver first.
            std::swap(m_truck.driver1, m_truck.driver2);
        } else {
            restUntilFit(m_player, m_truck, m_truck.driving_style);
        }
    }

    void refuelAtRoadside()
    {
        m_truck.fuel_left = 0;
        const Int money = m_player.company().money;
        // Stopping the truck also ends the loop's work on it, since a stopped truck waits until
        // the present.
        if (money < leastFuelMoney) {
            m_truck.driving_style = Stopped;
            m_player.notify(about("truck_ran_dry"), moment());
            return;
        }
        const double price = roadsideFuelPrice * m_player.factor(Effect::FuelPrice, moment());
        // Whole litres that the money covers, or a full tank if that is less. With 100 and a price
        // of 1.3 that is 76 litres for 99, so the charge stays within the balance.
        const double litres = std::min(double(m_truck.tank), std::floor(double(money) / price));
        m_player.charge(std::llround(litres * price), Category::Refill, about("roadside_fuel"), moment());
        m_truck.fuel_left = litres;
    }

    // Drives as far as all figures stay constant, then books that distance everywhere at once.
    // Speed, consumption and fatigue are taken at the start, which is exact because the stretch
    // ends where a factor changes.
    void driveStretch()
    {
        const Manner manner = tables::at(manners, m_truck.driving_style);
        const double speed = cruisingSpeed(m_truck) * manner.speed * m_influences.factor(Effect::Speed, m_time);
        const double load = m_truck.transport_cargo.empty() ? 0 : m_truck.transport_weight;
        const double litresPerKm = (m_truck.base_consum + m_truck.tone_consum * load) / 100 * manner.consumption *
                                   m_influences.factor(Effect::Consumption, m_time);
        const double energyPerKm =
            energyPerHourDriven * manner.fatigue * m_influences.factor(Effect::Fatigue, m_time) / speed;

        const double steadyUntil = m_influences.steadyUntil(m_time, m_now);
        const double inReach = (steadyUntil - m_time) / m_hour * speed;
        // The small addition makes a truck that stands a hair below 200 km look ahead to 300.
        // Without it, the same multiple would come up twice.
        const double nextRisk = (std::floor((m_truck.km + negligible) / kmPerRisk) + 1) * kmPerRisk;
        // The nearest limit wins. At 70 km/h, with 40 km to go, 9 litres at 0.3 a km and 27 energy
        // at 9 an hour, the limits are 40, 30 and 210 km, so the truck drives 30 and then needs
        // fuel.
        const double km = std::min({inReach, m_truck.route_remaining, m_truck.fuel_left / litresPerKm,
                                    m_crew[0].energy_left / energyPerKm, nextRisk - m_truck.km});
        const Int began = moment();
        // When time is the limit, the end is taken as it is; working it out from the distance
        // could miss the edge by a rounding error.
        m_time = km < inReach ? m_time + km / speed * m_hour : steadyUntil;

        // Subtracts rounded odometer readings instead of rounding each stretch, so many short
        // stretches add up right: 10.4 to 10.8 adds 1, and 10.8 to 11.2 adds 0.
        m_player.db.run("UPDATE companies SET total_km = total_km + ? WHERE id = ?",
                        std::llround(m_truck.km + km) - std::llround(m_truck.km), m_player.id);
        m_truck.current_speed = std::llround(speed);
        m_truck.km += km;
        m_truck.route_remaining -= km;
        m_truck.fuel_left = std::max(0.0, m_truck.fuel_left - km * litresPerKm);
        m_crew[0].km += km;
        m_crew[0].energy_left = std::max(0.0, m_crew[0].energy_left - km * energyPerKm);
        // Whoever sits beside the driver rests during the drive.
        restCrew(1, km / speed);
        if (!m_truck.transport_cargo.empty()) {
            m_truck.transport_load_distance += km;
            // The game works out the average speed from this time, so it is the road's and not the clock's. Loading
            // moves back by the difference, which keeps the total time above the driving time.
            const Int onTheClock = moment() - began, onTheRoad = onTheClock * m_player.world.pace();
            // At pace 60, 10 seconds of the clock count as 600 of driving and loading moves back
            // by 590; at pace 1 it does not move.
            m_truck.transport_driving_time += onTheRoad;
            m_truck.transport_load_time -= onTheRoad - onTheClock;
            m_truck.transport_damage = std::min(100.0, m_truck.transport_damage + km / 100 * manner.cargoDamage);
        }

        // Raised before the arrival is dealt with, while the truck still has its destination.
        m_player.raise(TruckDrove{m_truck, km, moment()});
        if (m_truck.route_remaining < negligible)
            arrive();
        else if (m_truck.driving_style == VeryFast && !m_truck.for_city && nextRisk - m_truck.km < negligible)
            tryLuck();
    }

    void tryLuck()
    {
        constexpr Int fine = 250;
        // Built from the truck and its odometer and not from the clock, so the luck at a given
        // kilometre does not hang on when the player looks.
        Dice dice{m_truck.id, std::llround(m_truck.km)};
        if (dice.chance(0.08)) {
            m_player.charge(fine, Category::Other, about("speeding_fine"), moment());
            m_player.db.run(
                "UPDATE companies SET tickets = tickets + 1, tickets_value = tickets_value + ? WHERE id = ?", fine,
                m_player.id);
            // A crash is tried only where no fine fell, and a truck without parts to break is
            // spared, as there would be nothing to pick from.
            m_player.notify(about("speeding_fine"), moment());
        } else if (Conditions conditions = conditionsOf(m_truck); dice.chance(0.01) && !conditions.empty()) {
            auto& [part, condition] = conditions[size_t(dice.between(0, std::ssize(conditions) - 1))];
            condition = 1;
            // A named part makes run() wait from here on, so the truck stands until this is
            // cleared.
            m_truck.damaged = part;
            setConditions(m_truck, conditions);
            m_player.count("crashes");
            m_player.notify(about("truck_crashed"), moment());
        }
    }

    void arrive()
    {
        // Copied before startLeg, which is given zeros for the new leg.
        m_truck.city = m_truck.route_destination;
        startLeg(m_truck, 0, 0, Stopped);
        m_truck.current_speed = 0;
        // Experience counts whole hundreds of kilometres, which a sum of stretches must not fall just short of.
        m_truck.transport_load_distance = std::round(m_truck.transport_load_distance);
        // Only at home with a fuel station, and only up to the `autorefill` level; a tank that
        // holds more is left alone.
        if (isAtHome(m_player, m_truck) && m_player.level(building::FuelStation) > 0) {
            if (const double missing = double(m_truck.autorefill) - m_truck.fuel_left; missing > 0)
                m_truck.fuel_left += drawFuel(m_player, missing);
        }

        // A listener may take the crew off the truck.
        save();
        // A listener that handles the arrival takes the place of the plain notice.
        if (!m_player.raise(TruckArrived{m_truck, moment()}).handled)
            m_player.notify(about("truck_arrived", {{"city", m_player.world.city(m_truck.city).name}}), moment());
        // Read afresh, because the save at the end of run() would otherwise write the old drivers
        // over what a listener changed.
        m_crew = crewOf(m_player, m_truck);
    }

    Player& m_player;
    Truck& m_truck;
    const Influences& m_influences;
    std::vector<Driver> m_crew;
    double m_time;
    const double m_now;
    /// The seconds of the clock that an hour on the road takes.
    const double m_hour;
};

// Drivers outside moving trucks are rested in one statement, and a Journey sees to the others.
// Both queries use the same condition, and the statement comes first: a truck that stops during
// its journey would otherwise have its crew rested twice.
void moveTrucks(Player& player, TimePassed& passed)
{
    // Road hours, so at pace 60 one minute of the clock gives back 14 energy.
    const double hours = double((player.now - passed.since) * player.world.pace()) / hour;
    player.db.run("WITH moving AS (SELECT driver1, driver2 FROM trucks "
                  "                WHERE company_id = ?1 AND route_destination AND driving_style) "
                  "UPDATE drivers SET energy_left = MIN(?2, energy_left + ?3) WHERE company_id = ?1 "
                  "AND energy_left < ?2 AND id NOT IN (SELECT driver1 FROM moving UNION SELECT driver2 FROM moving)",
                  player.id, fullEnergy, hours * energyPerHourRested);

    const Influences influences(player, passed.since);
    for (Truck& truck : player.db.all<Truck>("company_id = ? AND route_destination AND driving_style", player.id))
        Journey(player, truck, influences, passed.since).run();
}

const Feature feature("dispatch/driving", [](Module& module) {
    module.ownedTable<Rest>({"truck"});
    module.on<TimePassed>(moveTrucks);
});

} // namespace

// Replaces any earlier rest, so that sleep() finds one row with the style to go back to. The truck
// is changed in memory only, and saving it is up to the caller.
void restUntilFit(Player& player, Truck& truck, Int style)
{
    player.db.removeWhere(Rest::table, "truck", truck.id);
    player.add(Rest{.truck = truck.id, .style = style});
    truck.driving_style = Resting;
}

} // namespace world::dispatch
