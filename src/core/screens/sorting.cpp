/*
 * Reorders the session's truck or driver list by a choice that all selectors share. One number
 * holds both the key and the direction. The texts of options() stand in the same order as the keys
 * that the doSorting methods pass to sortByChoice, so the two must be changed together. sort()
 * stores the choice, sorts in place and then announces the new order; syncDropdown() applies a
 * stored choice again when a selector starts.
 */
#include "core/screens/sorting.h"

#include "core/session/user.h"
#include "core/text/labels.h"

namespace {

struct Choice {
    /// Twice the key's place among the options, plus one for descending.
    int type_sort = 0;
};

int& type_sort()
{
    // Returned by reference, so that sort() can assign the shared choice through it.
    return processState<Choice>().type_sort;
}

// For two QStrings the compiler prefers this overload to the template below, so texts follow the
// locale and numbers their value.
bool precedes(const QString& one, const QString& other)
{
    return one.localeAwareCompare(other) < 0;
}

template <class Number>
bool precedes(Number one, Number other)
{
    return one < other;
}

/// Sorts by the one of `keys` that is chosen; a choice beyond them leaves the order alone.
template <class Record, class... Key>
void sortByChoice(QList<Record>& records, Key Record::*... keys)
{
    // Choice 5, for example, is odd and so descending, and 5 / 2 = 2 selects the third key.
    const bool descending = type_sort() % 2 == 1;
    int place = 0;
    const auto sortIfChosen = [&](auto key) {
        // The fold below calls this once per key from left to right, and `place` counts along, so
        // at most one key sorts.
        if (place++ != type_sort() / 2)
            return;
        // Records with equal keys keep their earlier order. Descending swaps the operands rather
        // than negating the result, which would break the strict ordering that the algorithm
        // requires.
        std::ranges::stable_sort(records, [&](const Record& one, const Record& other) {
            return descending ? precedes(other.*key, one.*key) : precedes(one.*key, other.*key);
        });
    };
    (sortIfChosen(keys), ...);
}

} // namespace

bool dispatcher_sorting::offered() const
{
    return (cat == Category::Drivers ? User::drivers.size() : User::trucks.size()) > threshold;
}

QStringList dispatcher_sorting::options() const
{
    QStringList keys{labels::default_sort, labels::destination, labels::remaining_distance, labels::start_city,
                     labels::transport};
    if (cat == Category::Trucks)
        keys = {labels::buying, labels::city, "Rating", labels::trailers};
    else if (cat == Category::Drivers)
        keys = {labels::default_sort, labels::total_distance, labels::level, labels::truck};

    QStringList texts;
    // Each key gives two texts, ascending first, so the key at place 2 has the indexes 4 and 5,
    // just as `type_sort` counts them.
    for (const auto& key : keys)
        texts << "▲ " + key << "▼ " + key;
    return texts;
}

int dispatcher_sorting::current() const
{
    // The shared choice may come from a longer list: contracts have ten options, trucks and
    // drivers eight. A choice of 8 or 9 shows as the first option there.
    return type_sort() < options().size() ? type_sort() : 0;
}

void dispatcher_sorting::syncDropdown()
{
    // A fresh selector stands on the first option, and sorts only if it has to move.
    if (offered() && type_sort() != 0)
        sort(type_sort());
}

void dispatcher_sorting::sort(int type)
{
    type_sort() = type;
    if (cat == Category::Contracts)
        doSortingContracts();
    else if (cat == Category::Trucks)
        doSortingTrucks();
    else
        doSortingDrivers();
    emit sorted();
    User::changed();
}

void dispatcher_sorting::doSortingContracts()
{
    sortByChoice(User::trucks, &UserTruck::id, &UserTruck::route_destination, &UserTruck::route_remaining,
                 &UserTruck::city, &UserTruck::transport_cargo);
}

void dispatcher_sorting::doSortingTrucks()
{
    // The sort reads the type from the truck, so the copies must be refreshed first.
    saveTrailerType();
    sortByChoice(User::trucks, &UserTruck::id, &UserTruck::city, &UserTruck::rating, &UserTruck::trailer_type);
}

void dispatcher_sorting::doSortingDrivers()
{
    sortByChoice(User::drivers, &Drivers::id, &Drivers::km, &Drivers::rating, &Drivers::truck);
}

void dispatcher_sorting::saveTrailerType()
{
    for (auto& truck : User::trucks) {
        const auto* trailer = User::trailer(truck.trailer_id);
        // A truck whose trailer is not found sorts as type 0.
        truck.trailer_type = trailer ? trailer->type : 0;
    }
}
