/*
 * Builds trucks, trailers and staff from the catalogue and keeps up their links, wear and fuel.
 * The make functions only fill in a record, so the caller has to add it and get its id before
 * `seatDriver` or `attachTrailer` can link it. Part conditions and fuel levels live as text in a
 * single field, and each has a reader and a writer here that must agree on the format. Changes to
 * a truck's leg, load or conditions stay in memory until the caller saves it, while fuel changes
 * go straight to the company's row.
 */
#include "world/core/assets.h"

#include "world/store/text.h"

namespace world {
namespace {

struct Names {
    RECORD("names")
    FIELD(Text, male)
    FIELD(Text, female)
    FIELD(Text, family)
};

template <class Person>
Person makePerson(Dice& dice, Int rating, Int wage)
{
    constexpr Int lastPhoto = 15;
    // The order of the rolls is part of the result: with seeded dice, one roll more or less here
    // changes everything rolled afterwards.
    const bool male = dice.chance(0.6);
    const Names given = dice.pick(catalogue<Names>());
    Person person;
    // The family name comes from a second pick, so it need not be from the same row as the given
    // name.
    person.name = (male ? given.male : given.female) + ' ' + dice.pick(catalogue<Names>()).family;
    person.gender = male ? "male" : "female";
    person.photo = dice.between(0, lastPhoto);
    person.rating = rating;
    person.wage = wage;
    return person;
}

// Index 0 becomes "t1". `fuelTanks` and `fuelTanksText` both depend on this key.
Text tankKey(size_t index)
{
    return 't' + std::to_string(index + 1);
}

} // namespace

Truck makeTruck(const Player& player, const TruckModel& model, const Engine& engine)
{
    Truck truck{.truck_id = model.id,
                .truck_name = model.name,
                .for_city = model.for_city,
                .size = model.size,
                .year = model.year_max,
                .tank = model.tank,
                .fuel_left = static_cast<double>(model.tank),
                .autorefill = model.tank,
                .confort_rate = model.fatigue,
                .rating = model.rating,
                .next_control = player.now + revisionInterval(model.rating),
                .base_consum = engine.base_consum,
                .tone_consum = engine.tone_consum,
                .cc = engine.cc,
                .power = engine.power,
                .euro = engine.euro,
                .price = model.price + engine.price,
                .city = player.homeCity()};
    Conditions conditions;
    // With each part at 5, `revision` lists them all in catalogue order and `repairs` stays empty.
    for (const Part& part : catalogue<Part>())
        conditions.emplace_back(part.name, 5);
    setConditions(truck, conditions);
    return truck;
}

Truck makeTruck(const Player& player, Int modelId)
{
    const TruckModel& model = required(findInCatalogue<TruckModel>(modelId));
    // The model needs at least one engine in the catalogue, because front() has no answer for an
    // empty list.
    return makeTruck(player, model, enginesOf(model).front());
}

Trailer makeTrailer(const Player& player, Int type)
{
    const TrailerKind& kind = required(findInCatalogue<TrailerKind>(type));
    return {.user_id = player.userId,
            .type_name = kind.type_name,
            .type = kind.type,
            .capacity = kind.capacity,
            .volume = kind.volume,
            .europal = kind.europal,
            .price = kind.price};
}

Driver makeDriver(Dice& dice, Int rating)
{
    auto driver = makePerson<Driver>(dice, rating, driverWage(rating));
    driver.energy_left = 100;
    return driver;
}

Mechanic makeMechanic(Dice& dice, Int rating)
{
    return makePerson<Mechanic>(dice, rating, mechanicWage(rating));
}

Int driverWage(Int rating)
{
    return 40 + 30 * rating;
}

Int mechanicWage(Int rating)
{
    return 35 + 25 * rating;
}

Text randomPlate(const Player& player, Dice& dice)
{
    const Text area = player.world.city(player.homeCity()).country_short.substr(0, 2);
    // Rolls until no stored truck has the plate, which looks like "RO 42 KTB". The plate isn't
    // reserved, so save the truck before asking for another.
    for (;;) {
        Text plate = area + ' ' + std::to_string(dice.between(10, 99)) + ' ';
        for (int i = 0; i < 3; ++i)
            plate += static_cast<char>(dice.between('A', 'Z'));
        if (!player.db.integer("SELECT 1 FROM trucks WHERE plate = ?", plate))
            return plate;
    }
}

void requireRoomForTruck(const Player& player)
{
    // The comparison is strict because the new truck isn't counted yet: a level 1 garage takes a
    // tenth truck when it has 9 and refuses at 10.
    require(player.company().trucks < tables::at(tables::trucksLimit, player.level(building::Garage)), "garage_full");
}

void requireRoomForDriver(const Player& player)
{
    require(player.company().drivers < tables::at(tables::driversLimit, player.level(building::Headquarter)),
            "headquarter_full");
}

// Takes the first seat if it is empty, otherwise the second, replacing whoever is linked there.
// Both records need their ids by now, since a driver1 of 0 counts as an empty seat.
void seatDriver(Player& player, Truck& truck, Driver& driver)
{
    (truck.driver1 ? truck.driver2 : truck.driver1) = driver.id;
    driver.truck = truck.id;
    player.db.save(truck);
    player.db.save(driver);
}

void attachTrailer(Player& player, Truck& truck, Trailer& trailer)
{
    truck.trailer_id = trailer.id;
    trailer.truck_id = truck.id;
    player.db.save(truck);
    player.db.save(trailer);
}

std::vector<Driver> crewOf(const Player& player, const Truck& truck)
{
    // The sort key is 0 for the first driver and 1 for the second, so seat order holds whatever
    // their ids are.
    return player.db.all<Driver>("id IN (?1, ?2) ORDER BY id = ?2", truck.driver1, truck.driver2);
}

// For a cc of 13, a power of 460, a comfort rate of 10 and rating 3: 11700 + 8740 = 20440, then
// 204.4 * 95 / 1000 = 19.418, and 3 - 2 more makes 20.418. The halved comfort rate is a whole
// number, so 11 counts like 10.
float loadPower(const Truck& truck)
{
    const float engine = static_cast<float>(truck.cc) * 900 + static_cast<float>(truck.power) * 19;
    return engine / 100 * static_cast<float>(100 - truck.confort_rate / 2) / 1000 + static_cast<float>(truck.rating) -
           2;
}

bool isAtHome(const Player& player, const Truck& truck)
{
    // The city alone isn't enough, because `startLeg` leaves it at the place of departure.
    return truck.route_destination == 0 && truck.city == player.homeCity();
}

void startLeg(Truck& truck, Int destination, Int km, Int drivingStyle)
{
    truck.route_destination = destination;
    truck.route_distance = km;
    truck.route_remaining = static_cast<double>(km);
    truck.driving_style = drivingStyle;
}

void clearLoad(Truck& truck)
{
    truck.transport_cargo = truck.transport_type = "";
    truck.transport_id = truck.transport_revenue = truck.transport_city = truck.transport_supplier_id = 0;
    truck.transport_load_time = truck.transport_driving_time = truck.transport_part_id = 0;
    truck.transport_cantity = truck.transport_weight = truck.transport_damage = truck.transport_load_distance = 0;
}

Int skipFactorOf(const Truck& truck)
{
    // Reads back what `makeBusy` appended: "reason|3" gives 3. Without a readable factor, or with
    // a further '|' in the reason, the price stays at 1 times.
    const auto pieces = split(truck.blocked_reason, '|');
    return pieces.size() == 2 ? parseInteger(pieces[1]).value_or(1) : 1;
}

Conditions conditionsOf(const Truck& truck)
{
    Conditions conditions;
    // An entry that isn't a name=value pair is left out. An unreadable value becomes 0, which
    // `setConditions` doesn't list as worn.
    for (const Text& entry : split(truck.revision, '|'))
        if (const auto pair = split(entry, '='); pair.size() == 2)
            conditions.emplace_back(pair[0], parseInteger(pair[1]).value_or(0));
    return conditions;
}

void setConditions(Truck& truck, const Conditions& conditions)
{
    std::vector<Text> entries;
    std::vector<Text> worn;
    // A part at 3 goes into both texts, one at 4 only into `revision`. Names must not contain '|'
    // or '=', or `conditionsOf` would split them wrongly.
    for (const auto& [part, condition] : conditions) {
        entries.push_back(part + '=' + std::to_string(condition));
        if (condition >= 1 && condition <= 3)
            worn.push_back(part);
    }
    truck.revision = join(entries, "|");
    truck.repairs = join(worn, "|");
}

Int revisionInterval(Int rating)
{
    // In seconds: rating 3 gives 25 days.
    return (10 + 5 * rating) * day;
}

FuelTanks fuelTanks(const Player& player)
{
    const Json stored = Json::parse(player.company().gas_tanks);
    FuelTanks tanks{};
    // Each of the five keys has to be there, which is why a company starts with a full text of
    // empty tanks.
    for (size_t i = 0; i < tanks.size(); ++i)
        tanks[i] = stored.at(tankKey(i)).at("left");
    return tanks;
}

Text fuelTanksText(const FuelTanks& tanks)
{
    Json text;
    for (size_t i = 0; i < tanks.size(); ++i)
        text[tankKey(i)] = {{"left", std::round(tanks[i] * 100) / 100}, {"cap", tables::tankLitres[i]}};
    return text.dump();
}

void setFuelTanks(Player& player, const FuelTanks& tanks)
{
    player.db.run("UPDATE companies SET gas_tanks = ? WHERE id = ?", fuelTanksText(tanks), player.id);
}

double drawFuel(Player& player, double litres)
{
    FuelTanks tanks = fuelTanks(player);
    double drawn = 0;
    for (double& left : tanks) {
        // Asking for 120 litres from tanks of 100 and 50 takes 100, then 20, and leaves 30 in the
        // second. The lower bound of 0 keeps a negative request from adding fuel.
        const double taken = std::min(left, std::max(litres - drawn, 0.0));
        left -= taken;
        drawn += taken;
    }
    setFuelTanks(player, tanks);
    return drawn;
}

} // namespace world
