// What can be done to a truck or a trailer that the company owns.

#include "world/core/assets.h"
#include "world/core/module.h"
#include "world/store/text.h"

namespace world {
namespace {

constexpr Int firstPaintKrz = 10;
// Charged for a plate of the player's own choice, except on the company's first registration.
constexpr Int customPlateKrz = 25;
constexpr Int longestPlate = 12;
constexpr Int registrationWait = 2 * hour;
constexpr std::string_view platesIssued = "plates_issued";
// Percentages of a full tank. updateAutoRefill picks one by an option from 0 to 4.
constexpr std::array<Int, 5> refillPercents{100, 85, 70, 55, 40};

Truck chosenTruck(const Player& player, const Form& form)
{
    return player.owned<Truck>(form.integer("truck_id"));
}

/// One whose crew or trailer can be changed.
Truck standingRig(const Player& player, const Form& form)
{
    // The lookup goes through the player's own trucks, so the id in the form cannot reach another
    // company's truck.
    Truck truck = chosenTruck(player, form);
    require(!truck.for_city, "long_haul_only");
    require(truck.route_destination == 0, "garage_truck_on_road");
    return truck;
}

// Stricter than the road check in standingRig: a truck that stands still but holds cargo or has an
// action under way is refused too.
void requireNoJob(const Truck& truck)
{
    require(truck.route_destination == 0, "garage_truck_on_road");
    require(truck.transport_cargo.empty() && truck.action.empty(), "garage_truck_loaded");
}

// Holds driver ids, with 0 for an empty seat.
Json seatsOf(const Truck& truck)
{
    return {{"driver1", truck.driver1}, {"driver2", truck.driver2}};
}

Reply addNewDriver(Player& player, const Form& form)
{
    Truck truck = standingRig(player, form);
    Driver driver = player.owned<Driver>(form.integer("driver_id"));
    require(driver.truck == 0, "driver_seated_already");
    requireFree(player, driver);
    // A truck of rating 3 takes drivers of rating 3 and above.
    require(driver.rating >= truck.rating, "driver_below_truck");
    // One empty seat is enough; the request is refused only when both are taken.
    require(!truck.driver1 || !truck.driver2, "seats_taken");
    seatDriver(player, truck, driver);
    return success(seatsOf(truck), {"driver_seated", {{"name", driver.name}}});
}

Reply removeDriver(Player& player, const Form& form)
{
    Truck truck = standingRig(player, form);
    Driver driver = player.owned<Driver>(form.integer("driver_id"));
    // The driver and the truck are chosen by separate fields. Without this check a driver of
    // another truck would be released while that truck kept the id in its seat.
    require(driver.truck == truck.id, "not_on_this_truck");
    // Whoever stays takes the wheel.
    if (truck.driver1 == driver.id)
        truck.driver1 = truck.driver2;
    // The second seat is always the one emptied, because the lines above have already moved a
    // remaining partner forward. With seats 7 and 9, removing 7 leaves 9 and 0, and removing 9
    // leaves 7 and 0.
    truck.driver2 = driver.truck = 0;
    player.db.save(truck);
    player.db.save(driver);
    return success(seatsOf(truck), {"driver_unseated", {{"name", driver.name}}});
}

Reply hitchTrailer(Player& player, const Form& form)
{
    Truck truck = standingRig(player, form);
    Trailer trailer = player.owned<Trailer>(form.integer("trailer_id"));
    // The link is stored on both records, so both ends must be free before it is made.
    require(trailer.truck_id == 0, "trailer_in_use");
    require(truck.trailer_id == 0, "truck_has_trailer");
    requireFree(player, trailer);
    attachTrailer(player, truck, trailer);
    return success();
}

Reply detachTrailer(Player& player, const Form& form)
{
    Truck truck = standingRig(player, form);
    Trailer trailer = player.owned<Trailer>(form.integer("trailer_id"));
    // Clearing the link of a trailer that hangs on another truck would leave that truck pointing
    // at it.
    require(trailer.truck_id == truck.id, "not_on_this_truck");
    // standingRig has already checked the road; this adds the cargo and the action, so a loaded
    // trailer stays hitched.
    requireNoJob(truck);
    truck.trailer_id = trailer.truck_id = 0;
    player.db.save(truck);
    player.db.save(trailer);
    return success();
}

// Accepts four parts between bars, each a number from 0 to 1 in at most 8 characters, such as
// "0.5|0|1|1". A part that cannot be read becomes -1 and so fails the range.
bool isPaint(const Text& text)
{
    const auto channels = split(text, '|');
    return channels.size() == 4 && std::ranges::all_of(channels, [](const Text& channel) {
               const double value = parseNumber(channel).value_or(-1);
               return channel.size() <= 8 && value >= 0 && value <= 1;
           });
}

/// The game warns of the price only while a truck has never been painted, so later coats are free.
Reply paintTruck(Player& player, const Form& form)
{
    Truck truck = chosenTruck(player, form);
    require(!truck.for_city, "long_haul_only");
    // Checked before any KRZ are spent, and before the text is stored as it was sent.
    require(isPaint(form.text("paint")), "bad_field", {{"field", "paint"}});
    // An empty paint marks a truck that was never painted, so this has to be read before the new
    // paint is assigned: 10 KRZ the first time, 0 afterwards.
    const Int price = truck.paint.empty() ? firstPaintKrz : 0;
    player.spendKrz(price);
    truck.paint = form.text("paint");
    player.db.save(truck);
    return success({{"diamonds_used", price}});
}

Text customPlate(const Player& player, const Form& form)
{
    Text plate = trimmed(form.text("plate"));
    require(hasLength(plate, 1, longestPlate) && isPlainLine(plate), "plate_invalid", {{"most", longestPlate}});
    // A plate is unique among all companies of one world, and the comparison ignores the case of
    // ASCII letters: "ab 12" blocks "AB 12".
    require(!player.db.integer("SELECT 1 FROM trucks JOIN companies ON companies.id = company_id "
                               "WHERE world_id = ? AND plate = ? COLLATE NOCASE",
                               player.world.id, plate),
            "plate_taken");
    return plate;
}

Reply registerTruck(Player& player, const Form& form)
{
    Truck truck = chosenTruck(player, form);
    // A plate is replaced by way of unregisterTruck, which empties this field.
    require(truck.plate.empty(), "registered_already");
    requireFree(player, truck);

    // A company's first plate costs neither KRZ nor time.
    const bool first = player.counter(platesIssued) == 0;
    // The mere presence of the field selects a custom plate, so a blank one is checked by
    // customPlate and not swapped for a random one.
    const bool custom = form.has("plate");
    Dice dice;
    truck.plate = custom ? customPlate(player, form) : randomPlate(player, dice);
    // After the first plate, a custom one costs 25 KRZ and has no wait, while a random one costs
    // nothing but keeps the truck busy for the two hours, as paced by the world.
    if (custom && !first)
        player.spendKrz(customPlateKrz);
    else if (!first)
        makeBusy(player, truck, player.world.paced(registrationWait), "registration_running", 1);
    player.db.save(truck);
    // Counted after the test for the first plate, and for free plates too. Counting earlier would
    // take the free registration away from everyone.
    player.count(platesIssued);
    // The custom flag is "1" only if KRZ were charged, so a first plate of the player's own choice
    // reports "0".
    return success({{"currentTime", player.now},
                    {"finish", truck.blocked_finish},
                    {"reason", truck.blocked_reason},
                    {"plate", truck.plate},
                    {"custom", custom && !first ? "1" : "0"}},
                   {"truck_registered", {{"plate", truck.plate}}});
}

Reply unregisterTruck(Player& player, const Form& form)
{
    Truck truck = chosenTruck(player, form);
    require(!truck.plate.empty(), "plate_missing");
    requireFree(player, truck);
    requireNoJob(truck);
    // The counter of issued plates is left as it is, so registering the truck again costs KRZ or
    // time.
    truck.plate.clear();
    player.db.save(truck);
    return success();
}

Reply updateAutoRefill(Player& player, const Form& form)
{
    Truck truck = chosenTruck(player, form);
    const Int option = form.integer("value", 0, std::ssize(refillPercents) - 1);
    // Stores an amount and not a percentage. Option 2 is the third entry, 70, so a tank of 800
    // gives 560.
    truck.autorefill = truck.tank * tables::at(refillPercents, option + 1) / 100;
    player.db.save(truck);
    return success({{"autorefill", truck.autorefill}});
}

/// Takes the record away and pays back 40 % of its price.
Reply sell(Player& player, const auto& record, Category category, const Message& action)
{
    requireFree(player, record);
    // Adding 50 before the division rounds to the nearest whole amount: a price of 99 gives 4010 /
    // 100 = 40, where plain division would give 39.
    const Int received = (record.price * 40 + 50) / 100;
    player.db.remove(record);
    player.earn(received, category, action);
    return success({{"received", received}});
}

Reply sellTruck(Player& player, const Form& form)
{
    const Truck truck = chosenTruck(player, form);
    requireNoJob(truck);
    // Drivers and trailers are released before the record goes. A driver who kept the id of a sold
    // truck would be refused by addNewDriver as seated already. If sell then refuses a busy truck,
    // the refusal undoes both updates.
    player.db.run("UPDATE drivers SET truck = 0 WHERE company_id = ? AND truck = ?", player.id, truck.id);
    player.db.run("UPDATE trailers SET truck_id = 0 WHERE company_id = ? AND truck_id = ?", player.id, truck.id);
    return sell(player, truck, Category::Trucks, {"vehicle_sold", {{"name", truck.truck_name}}});
}

Reply sellTrailer(Player& player, const Form& form)
{
    const Trailer trailer = player.owned<Trailer>(form.integer("trailer_id"));
    // A hitched trailer is refused and not unhitched, so no truck is left with the id of a trailer
    // that is gone.
    require(trailer.truck_id == 0, "trailer_in_use");
    return sell(player, trailer, Category::Trailer, {"vehicle_sold", {{"name", trailer.type_name}}});
}

const Feature feature("fleet/garage", [](Module& module) {
    module.serve(Server::Logistics, "addNewDriver", addNewDriver);
    module.serve(Server::Logistics, "removeDriver", removeDriver);
    // The served name differs from the handler's, since attachTrailer is already the helper that
    // hitchTrailer calls.
    module.serve(Server::Logistics, "attachTrailer", hitchTrailer);
    module.serve(Server::Logistics, "detachTrailer", detachTrailer);
    module.serve(Server::Logistics, "paintTruck", paintTruck);
    module.serve(Server::Logistics, "registerTruck", registerTruck);
    module.serve(Server::Logistics, "unregisterTruck", unregisterTruck);
    module.serve(Server::Logistics, "updateAutoRefill", updateAutoRefill);
    module.serve(Server::Logistics, "sellTruck", sellTruck);
    module.serve(Server::Logistics, "sellTrailer", sellTrailer);
    // The demo player starts with one plate counted and so does not get the free first
    // registration.
    module.seedDemo([](Player& demo) { demo.count(platesIssued); });
});

} // namespace
} // namespace world
