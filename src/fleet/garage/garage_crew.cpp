// The seats and the trailer of the truck whose details are shown.

#include "core/entries.h"
#include "core/global.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "fleet/garage/garage_trucks.h"
#include "fleet/replies.h"

namespace {

// The limit holds for each rating separately, not for the whole picker.
constexpr int driversPerRating = 6;
// Likewise for each trailer type.
constexpr int trailersPerKind = 10;

/// The first `most` of each group among the records that qualify, in the list's order.
template <class Record, class Qualifies>
QList<recordRow> firstOfEach(const QList<Record>& records, int Record::*group, int most, Qualifies qualifies)
{
    QList<recordRow> rows;
    QHash<int, int> seen;
    for (const Record& record : records) {
        // The order of the tests matters: a record that does not qualify is not counted, because
        // && skips the increment. With a limit of 6, the seventh free driver of rating 3 is left
        // out, while those of rating 4 have a count of their own.
        if (qualifies(record) && ++seen[record.*group] <= most)
            rows.append(recordRow{record.id});
    }
    return rows;
}

} // namespace

void garage_trucks::drawPickers()
{
    // Taken from details_, which draw() has to fill before it calls this. A truck of rating 3 is
    // offered drivers of rating 3 and above.
    const int rating = details_.truck.rating;
    // In any other view no driver passes the first test, so the list becomes empty. The trailers
    // below work the same way.
    availableDrivers.show(firstOfEach(User::drivers, &Drivers::rating, driversPerRating, [&](const Drivers& driver) {
        return view_ == View::DriverPicker && driver.truck == 0 && driver.rating >= rating;
    }));
    availableTrailers.show(
        firstOfEach(User::trailers, &UserTrailer::type, trailersPerKind,
                    [&](const UserTrailer& trailer) { return view_ == View::TrailerPicker && trailer.truck_id == 0; }));
}

void garage_trucks::clickOnSeat(int driverId)
{
    // An id of 0 is an empty seat and leads straight to the picker; a taken seat asks first.
    if (driverId == 0) {
        openDriversPanel();
        return;
    }
    // The id is captured with the question, so the answer concerns the driver who was clicked,
    // even if the seats change while the dialog is open.
    messages::printDialogPopup(whileAlive(this, [this, driverId] { removeDriver(driverId); }),
                               labels::get_off_driver_title, labels::get_off_driver_ask, labels::ok);
}

void garage_trucks::openDriversPanel()
{
    // The best drivers come first in the shared list, and firstOfEach keeps that order. The sort
    // has to precede show(), which redraws from the list.
    std::ranges::stable_sort(User::drivers, std::greater(), &Drivers::rating);
    show(View::DriverPicker);
}

void garage_trucks::removeDriver(int remove_driver_id)
{
    // The truck's id is copied into the handler, since the player may open another truck before
    // the reply comes.
    GLOBAL::online("removeDriver", ENV::URL_LOGISTICS, {{"truck_id", truck_selected}, {"driver_id", remove_driver_id}},
                   "removeDriverWait")
        .announce()
        .then([id = truck_selected, remove_driver_id](const Reply& reply) {
            replies::takeSeats(id, reply);
            // Without this the driver would still count as seated and be missing from the picker,
            // which wants truck to be 0.
            if (auto* driver = User::driver(remove_driver_id))
                driver->truck = 0;
        });
}

void garage_trucks::openDriverProfile(int driver)
{
    // The argument is a seat number, 1 or 2; any other gives id 0.
    const int id = driver == 1 ? selected().driver1 : driver == 2 ? selected().driver2 : 0;
    if (User::driver(id))
        emit entries().showDriver(id);
}

void garage_trucks::clickOnTrailer()
{
    if (selected().trailer_id == 0) {
        openTrailersPanel();
        return;
    }
    messages::printDialogPopup(whileAlive(this, [this] { detachTrailer(); }), labels::detach_trailer,
                               labels::detach_trailer_ask, labels::ok);
}

void garage_trucks::detachTrailer()
{
    // Read once, so that the request and the handler mean the same trailer even if the selection
    // changes in between.
    const int trailerId = selected().trailer_id;
    GLOBAL::online("detachTrailer", ENV::URL_LOGISTICS, {{"truck_id", truck_selected}, {"trailer_id", trailerId}},
                   "detachTrailerWait")
        .then([id = truck_selected, trailerId](const Reply&) {
            // Truck and trailer point at each other, so both ends are cleared, each only if its
            // record still exists.
            if (auto* trailer = User::trailer(trailerId))
                trailer->truck_id = 0;
            if (auto* truck = User::truck(id))
                truck->trailer_id = 0;
        });
}
