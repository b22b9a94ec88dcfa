#include "world/staff/wear.h"

#include "world/core/module.h"

namespace world::staff {
namespace {

/// A part that has been in the workshop. The others wear from the truck's first kilometre.
struct MendedPart {
    RECORD("mended_parts")
    FIELD(Int, company_id)
    FIELD(Int, truck_id)
    FIELD(Text, name)
    FIELD(double, wears_from_km)
};

/// The distance in which a part loses one step of its condition.
double stepKm(const Part& part)
{
    return static_cast<double>(part.life_km) / 4;
}

/// Wear alone never breaks a part: that takes a crash.
void wear(Player& player, TruckDrove& drive)
{
    Truck& truck = drive.truck;
    const auto mended = player.db.all<MendedPart>("truck_id = ?", truck.id);
    const double strain = player.factor(Effect::Wear, drive.at);

    Conditions conditions = conditionsOf(truck);
    for (auto& [name, condition] : conditions) {
        const auto part = std::ranges::find(catalogue<Part>(), name, &Part::name);
        if (part == catalogue<Part>().end() || condition <= Urgent)
            continue;
        const auto visit = std::ranges::find(mended, name, &MendedPart::name);
        const double from = visit == mended.end() ? 0 : visit->wears_from_km;
        const auto stepsAt = [&](double km) {
            return static_cast<Int>(std::max(km - from, 0.0) * strain / stepKm(*part));
        };
        condition = std::max<Int>(Urgent, condition - (stepsAt(truck.km) - stepsAt(truck.km - drive.km)));
    }
    setConditions(truck, conditions);
}

const Feature feature("staff/wear", [](Module& module) {
    module.ownedTable<MendedPart>({"truck_id"});
    module.on<TruckDrove>(wear);
});

} // namespace

void mend(Player& player, Truck& truck, const Part& part, Condition condition, bool durable)
{
    Conditions conditions = conditionsOf(truck);
    for (auto& entry : conditions)
        if (entry.first == part.name)
            entry.second = condition;
    setConditions(truck, conditions);
    if (truck.damaged == part.name)
        truck.damaged.clear();

    player.db.run("DELETE FROM mended_parts WHERE truck_id = ? AND name = ?", truck.id, part.name);
    player.add(
        MendedPart{.truck_id = truck.id, .name = part.name, .wears_from_km = truck.km + (durable ? stepKm(part) : 0)});
}

} // namespace world::staff
