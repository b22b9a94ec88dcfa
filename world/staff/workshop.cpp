// Repairs, replacements and revisions. Their times are those that the game shows, so no world's pace shortens them.

#include "world/core/assets.h"
#include "world/core/module.h"
#include "world/staff/wear.h"
#include "world/store/text.h"

#include <cmath>

namespace world::staff {
namespace {

// Multiplies a job's base minutes in book, by the level of the service building: at level 3, 60
// minutes become 0.93 * 60 = 55.8, which is rounded up to 56.
constexpr std::array<float, 5> timeFactorByLevel{1.F, 0.97F, 0.93F, 0.9F, 0.85F};
constexpr std::array<Int, 5> revisionMinutesByRating{35, 60, 100, 120, 150};
// Both the LIMIT of the crew query and the size that book demands, so too few free mechanics end
// in a refusal.
constexpr Int fullRepairCrew = 4;
// The division drops the remainder: a part listed at 12,345 costs 246 KRZ.
constexpr Int moneyPerKrz = 50;

// The numbers arrive in the request and pick the entry of the share table in replacePartTruck, so
// both depend on their values.
enum Quality : Int { Standard = 1, Superior, Best };

/// One job on a truck that stands free in the workshop.
class Visit {
public:
    // Checks ownership, service building, place and idleness before a handler can change the
    // truck. The truck is loaded through the parameter because it is declared, and so initialised,
    // before m_player.
    Visit(Player& player, const Form& form)
        : truck(player.owned<Truck>(form.integer("truck_id"))), m_player(player),
          m_timeFactor(tables::at(timeFactorByLevel, player.requireBuilding(building::Service)))
    {
        require(isAtHome(player, truck), "workshop_truck_away");
        requireFree(player, truck);
    }

    // The visit's own copy: mend and the handlers change it in memory, and the changes last only
    // once book saves it.
    Truck truck;

    // Keeps those parts of the model whose names stand in the '|' separated repairs, so
    // "Engine|Tyres" gives at most these two, in the model's order.
    std::vector<Part> wornParts() const
    {
        const auto worn = split(truck.repairs, '|');
        auto parts = partsOf(required(findInCatalogue<TruckModel>(truck.truck_id)));
        std::erase_if(parts, [&](const Part& part) { return std::ranges::count(worn, part.name) == 0; });
        return parts;
    }

    Part wornPart(const Text& name) const
    {
        const auto parts = wornParts();
        const auto part = std::ranges::find(parts, name, &Part::name);
        require(part != parts.end(), "workshop_nothing_to_do");
        return *part;
    }

    /// Tells what was paid, after any discount.
    Int pay(Int listPrice)
    {
        // Rounded to the nearest whole: 999 at a factor of 0.9 is 899.1 and costs 899. Callers put
        // the returned amount in the receipt, so it tells what was spent.
        const Int price = std::llround(static_cast<double>(listPrice) * m_player.factor(Effect::ServicePrice));
        m_player.spend(price, Category::Service, {"workshop_paid", {{"truck", truck.truck_name}}});
        return price;
    }

    /// Makes the truck and its mechanics busy, saves them, and returns what every reply of the workshop tells.
    Json book(const std::vector<Int>& crew, Int needed, Int baseMinutes, float share, const Message& reason)
    {
        require(std::ssize(crew) == needed, "workshop_crew_size", {{"number", needed}});
        // In the game's own single precision, so that both round up to the same minute.
        const Int minutes = static_cast<Int>(std::ceil(m_timeFactor * static_cast<float>(baseMinutes) * share));
        const Message work{"workshop_working_on", {{"truck", truck.truck_name}}};
        for (const Int id : crew) {
            auto mechanic = m_player.owned<Mechanic>(id);
            require(mechanic.rating >= truck.rating, "workshop_rating_too_low");
            requireFree(m_player, mechanic);
            makeBusy(m_player, mechanic, minutes * minute, work);
            mechanic.truck = truck.id;
            mechanic.other_mechanics_blocked = needed;
            mechanic.hours += static_cast<double>(minutes) / 60;
            // Saved before the next pass, so an id that is listed twice is loaded again with this
            // job already on it, for requireFree to see.
            m_player.db.save(mechanic);
        }
        // The same minutes as for the crew, so truck and mechanics come free together. The save
        // also stores what the handler changed before, such as the parts' conditions or
        // next_control.
        makeBusy(m_player, truck, minutes * minute, reason, needed);
        m_player.db.save(truck);
        return {{"revision", truck.revision},
                {"repairs", truck.repairs},
                {"blocked_finish", truck.blocked_finish},
                {"blocked_reason", truck.blocked_reason},
                {"mechanic_blocked_reason", m_player.text(work)}};
    }

private:
    Player& m_player;
    float m_timeFactor;
};

Reply receipt(Json data, Int price, const char* message = "workshop_started")
{
    data["price"] = price;
    return success(data, {message, {{"price", price}}});
}

Reply repairTruck(Player& player, const Form& form)
{
    Visit visit(player, form);
    const Part part = visit.wornPart(form.text("part"));
    require(part.repair_price > 0, "workshop_not_reparable");
    // Must come before book, which saves the truck and reports its repairs; mend leaves the saving
    // to its caller.
    mend(player, visit.truck, part, Repaired);
    const Json data =
        visit.book(form.ids("mechanics"), part.repair_mechanics, part.repair_minutes, 1, "workshop_repair");
    return receipt(data, visit.pay(part.repair_price));
}

Reply replacePartTruck(Player& player, const Form& form)
{
    Visit visit(player, form);
    const Part part = visit.wornPart(form.text("part"));
    const Int quality = form.integer("quality", Standard, Best);
    // Superior work takes half as many mechanics again, rounded up: 3 become (9 + 1) / 2 = 5, and
    // 2 become 3.
    const Int needed = quality == Superior ? (part.replace_mechanics * 3 + 1) / 2 : part.replace_mechanics;
    const float share = tables::at(std::array{1.F, 1.3F, 0.5F}, quality);

    // A Superior or Best part starts to wear a quarter of its life_km later than a Standard one.
    mend(player, visit.truck, part, New, quality != Standard);
    Json data = visit.book(form.ids("mechanics"), needed, part.replace_minutes, share, "workshop_replacement");
    data["quality"] = quality;
    // Superior costs 1.75 times the list price, rounded to the nearest whole: 1,001 becomes 7,009
    // / 4 = 1,752.
    if (quality != Best)
        return receipt(data, visit.pay(quality == Superior ? (part.replace_price * 7 + 2) / 4 : part.replace_price));

    // The game deducts this from its own catalogue, so no discount can apply.
    const Int krz = part.replace_price / moneyPerKrz;
    player.spendKrz(krz);
    return receipt(data, krz, "workshop_started_krz");
}

Reply startRevision(Player& player, const Form& form)
{
    Visit visit(player, form);
    const Int rating = visit.truck.rating;
    // Set before book, so that it is saved with the truck.
    visit.truck.next_control = player.now + revisionInterval(rating);
    Json data =
        visit.book(form.ids("mechanic"), 1, tables::at(revisionMinutesByRating, rating), 1, "workshop_revision");
    data["next_control"] = visit.truck.next_control;
    return success(data);
}

Reply fullRepairTruck(Player& player, const Form& form)
{
    Visit visit(player, form);
    const auto parts = visit.wornParts();
    require(!parts.empty(), "workshop_nothing_to_do");
    Int price = 0;
    Int minutes = 0;
    for (const Part& part : parts) {
        // A repair price of 0 marks a part that can only be replaced; it is then charged, timed
        // and left as New.
        const bool reparable = part.repair_price > 0;
        price += reparable ? part.repair_price : part.replace_price;
        minutes += reparable ? part.repair_minutes : part.replace_minutes;
        mend(player, visit.truck, part, reparable ? Repaired : New);
    }

    // The best mechanics stay free for the trucks that need them.
    std::vector<Int> crew;
    std::vector<Text> listed;
    for (const Mechanic& mechanic :
         player.db.all<Mechanic>("company_id = ? AND rating >= ? AND blocked_finish <= ? ORDER BY rating, id LIMIT ?",
                                 player.id, visit.truck.rating, player.now, fullRepairCrew)) {
        crew.push_back(mechanic.id);
        listed.push_back(std::to_string(mechanic.id));
    }
    // The summed minutes shrink to three quarters, so jobs of 100 and 60 take 120 at level 1; the
    // price gets no such cut.
    Json data = visit.book(crew, fullRepairCrew, minutes, 0.75F, "workshop_full_repair");
    data["mechanics"] = join(listed, ",");
    data["mechanics_nr"] = fullRepairCrew;
    return receipt(data, visit.pay(price));
}

/// Gives the demo's workshop something to do, without taking a truck off the road.
void ageTrucks(Player& demo)
{
    // Trucks without a first driver get worn parts. A driven city truck above rating 1 has its
    // next control set instead, at rating 2 to 40 hours from now.
    for (Truck& truck : demo.all<Truck>()) {
        if (truck.driver1 == 0)
            setConditions(truck, {{"Engine", Repaired},
                                  {"Gearbox", New},
                                  {"Turbocharge", Worn},
                                  {"Clutch", Repaired},
                                  {"Brakes", Urgent},
                                  {"Suspension", Repaired},
                                  {"Electromotor", New},
                                  {"Tyres", Worn},
                                  {"Battery", Worn}});
        else if (truck.for_city && truck.rating > 1)
            truck.next_control = demo.now + truck.rating * 20 * hour;
        demo.db.save(truck);
    }
}

const Feature feature("staff/workshop", [](Module& module) {
    module.serve(Server::Logistics, "repairTruck", repairTruck);
    module.serve(Server::Logistics, "replacePartTruck", replacePartTruck);
    module.serve(Server::Logistics, "startRevision", startRevision);
    module.serve(Server::Logistics, "fullRepairTruck", fullRepairTruck);
    module.seedDemo(ageTrucks);
});

} // namespace
} // namespace world::staff
