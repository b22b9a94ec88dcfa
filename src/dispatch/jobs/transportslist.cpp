/*
 * Runs the job board, from choosing trucks to loading them. printTransports() stores the trucks,
 * their city and trailer in the shared selection and opens the board, whose start() takes its own
 * copy and requests the city's jobs. The reply is kept in transports_, which the two sorting
 * methods reorder and draw() turns into rows. A confirmed job goes through the licence check to
 * the server, and a successful reply updates the trucks and closes the board.
 */
#include "dispatch/jobs/transportslist.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "dispatch/trucks/orders.h"

namespace {

constexpr char board[] = "Dispatch/JobBoard";

// The member pointer lets one check serve all three licences. The first driver must exist and hold
// it. The second counts only if there is one, as an id of 0 or below means an empty seat. An
// unknown truck fails.
bool crewHolds(int truckId, int Drivers::*licence)
{
    const auto holds = [licence](int id) {
        const auto* driver = User::driver(id);
        return driver && driver->*licence > 0;
    };
    const auto* truck = User::truck(truckId);
    return truck && holds(truck->driver1) && (truck->driver2 <= 0 || holds(truck->driver2));
}

/// Checks the licence of the job's first flag only, and warns when a crew lacks it.
bool checkLicence(const Transport& job, const TruckIds& trucks)
{
    const auto check = [&](int Drivers::*licence, const QString& warning) {
        // One crew without the licence stops the loading of all the trucks, with a single warning.
        const bool held = std::ranges::all_of(trucks, [licence](int truck) { return crewHolds(truck, licence); });
        if (!held)
            messages::printError(warning);
        return held;
    };
    if (job.fragile == 1)
        return check(&Drivers::fragile_license, labels::no_fragile_license);
    if (job.danger == 1)
        return check(&Drivers::danger_license, labels::no_danger_license);
    // A job with none of the three flags set passes without looking at any driver.
    return job.oversized != 1 || check(&Drivers::oversized_license, labels::no_oversized_license);
}

void loadTruck(const Transport& job, const TruckIds& trucks)
{
    if (!checkLicence(job, trucks))
        return;
    // The callback holds its own copy of the ids and nothing of the screen, because the reply
    // comes after this function has returned.
    GLOBAL::online("loadTruck", ENV::URL_LOGISTICS, {{"trucks", joined(trucks)}, {"transport_id", job.id}}, "loadTruck")
        .modal()
        .announce()
        .then([trucks](const Reply& reply) {
            emit entries().tutorialCheck("eachRegularTransport.loadTruckWait");
            for (const int id : trucks) {
                // The reply keeps one object per truck under its id, such as data.truck.17 for
                // truck 17. The names listed are the fields handed over for the truck, so a new
                // transport field has to be added here as well.
                orders::takeOver(id, reply.at("data.truck." + QString::number(id)),
                                 {"transport_id", "transport_cargo", "transport_cantity", "transport_type",
                                  "transport_city", "transport_revenue", "route_destination", "route_distance",
                                  "route_remaining", "transport_weight", "driving_style"});
            }
            Panels::close(board);
        });
}

} // namespace

void transports_list::printTransports(const TruckIds& trucks)
{
    const auto* first = User::truck(trucks.value(0));
    if (!first)
        return;
    const auto* trailer = User::trailer(first->trailer_id);
    // The selection must be complete before the panel opens, since start() copies it. The trailer
    // goes in by value, or stays empty if the truck has none.
    selection() = {trucks, first->city, trailer ? std::optional(*trailer) : std::nullopt};
    Panels::open(board);
}

QString transports_list::cityTitle() const
{
    const City shown = ENV::city(city());
    return shown.id == 0 ? QString() : shown.name + " (" + shown.country + ")";
}

QString transports_list::available_in() const
{
    return ENV::city(selectedDemoCityID).name;
}

void transports_list::start()
{
    // Must come first: outside a preview, city() takes the city from chosen_.
    chosen_ = selection();
    downloadTransportsList(city());
}

void transports_list::downloadTransportsList(int cityID)
{
    // listed_ turns true only with a reply, which tells a city without jobs from a list that has
    // not arrived.
    GLOBAL::online("getTransports", ENV::URL_LOGISTICS, {{"city_from", cityID}}, "downloadTransportsList")
        .loads(loading_)
        .then(this, [this](const Reply& reply) {
            transports_ = Transport::storeJson(reply);
            listed_ = true;
            sortAndPrintByDistance();
        });
}

void transports_list::sortAndPrintByDistance()
{
    std::ranges::stable_sort(transports_, {}, &Transport::distance);
    printList(false);
}

void transports_list::sortAndPrintByEarnings()
{
    // Ranks by what one unit of load earns, highest first, whatever the truck can carry: 2.0 over
    // 300 km makes 600 and beats 1.0 over 500 km. Jobs that tie keep their previous order.
    std::ranges::stable_sort(transports_, std::greater(),
                             [](const Transport& job) { return job.price * float(job.distance); });
    printList(true);
}

void transports_list::printList(bool byEarnings)
{
    byEarnings_ = byEarnings;
    rows.clear();
    refresh();
}

void transports_list::draw()
{
    auto jobs = visibleJobs(transports_);
    // Open jobs that the trailer cannot carry move to the end. Partnership jobs pass regardless of
    // the trailer, so they stay in front. Each group keeps the chosen sort order, for which both
    // steps have to be stable.
    std::ranges::stable_partition(jobs, [this](const Transport& job) { return job.part_id > 0 || fits(job, chosen_); });
    rows.show(jobs, [this](const Transport& job) { return viewOf(job, chosen_); });
}

void transports_list::askForLoading(int job)
{
    if (const auto* found = findById(transports_, job)) {
        // The job and the truck ids are copied into the callback, so the answer does not depend on
        // a list that may have been replaced by then.
        messages::printDialogPopup([job = *found, trucks = chosen_.selectedTruckID] { loadTruck(job, trucks); },
                                   labels::load + " - " + labels::send, labels::ask_for_loading, labels::ok);
    }
}

void transports_list::closeTransportsList()
{
    // Closing a preview leaves the shared selection as it is. Only the board itself gives it up.
    if (selectedDemoCityID == 0)
        selection().release();
}
