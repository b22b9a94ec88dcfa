// The list, the way to and from the details, and what changes a truck as a whole.

#include "fleet/garage/garage_trucks.h"

#include "core/entries.h"
#include "core/screens/messages.h"
#include "core/session/busy.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "fleet/replies.h"

namespace {

/// The levels of automatic refuelling, in percent of the tank.
constexpr std::array refillLevels{100, 85, 70, 55, 40};

/// The first option when the level is none of the five.
int refillOptionOf(const UserTruck& truck)
{
    // autorefill is kept in litres, so each percentage is turned into litres of this tank before
    // comparing: 70 percent of 500 is 350. The division drops the fraction, so 85 percent of 333
    // is 283. The 64-bit product cannot overflow.
    const auto level = std::ranges::find(refillLevels, truck.autorefill,
                                         [&](int percent) { return qint64(truck.tank) * percent / 100; });
    return level == refillLevels.end() ? 0 : int(level - refillLevels.begin());
}

// Removes the truck together with the links that point to it. A driver or trailer that kept the
// old id would count as taken and no longer appear in the pickers.
void forgetTruck(int id)
{
    User::trucks.removeIf([id](const UserTruck& truck) { return truck.id == id; });
    for (auto& driver : User::drivers) {
        if (driver.truck == id)
            driver.truck = 0;
    }
    for (auto& trailer : User::trailers) {
        if (trailer.truck_id == id)
            trailer.truck_id = 0;
    }
}

void freeMechanics(const Reply& reply)
{
    // The ids come joined by a bar: "12|15" frees mechanics 12 and 15. An empty text frees nobody,
    // and an id without a record is passed over.
    for (const auto& id : reply.text("data.other_mechanics").split('|', Qt::SkipEmptyParts)) {
        if (auto* mechanic = User::mechanic(id.toInt())) {
            mechanic->truck = mechanic->other_mechanics_blocked = 0;
            mechanic->blocked_finish = 0;
            mechanic->blocked_reason.clear();
        }
    }
}

} // namespace

void garage_trucks::draw()
{
    // The selected truck may have gone since the last draw, and then only the list can be shown.
    // This comes first because the details and the pickers below depend on view_.
    if (!User::truck(truck_selected))
        view_ = View::List;
    rows.show(pageOf(User::trucks), eachOwnTruck::of);
    // Has to precede drawPickers(), which compares the drivers with the rating in these details.
    details_ = view_ == View::List ? truckDetails() : truckDetails::of(selected());
    drawPickers();
}

void garage_trucks::show(View view)
{
    // Set before the refresh, since draw() chooses its content by it.
    view_ = view;
    refresh();
}

UserTruck garage_trucks::selected() const
{
    const auto* truck = User::truck(truck_selected);
    return truck ? *truck : UserTruck();
}

int garage_trucks::total() const
{
    return int(User::trucks.size());
}

void garage_trucks::openTrucksTab()
{
    // Returns to the first page as well, which closeDetails does not ask for.
    view_ = View::List;
    turnTo(0);
}

void garage_trucks::clickDetails(int id)
{
    emit entries().tutorialCheck("eachOwnTruck.clickDetails");
    // An id without a truck leaves the view as it is.
    if (const auto* truck = User::truck(id))
        printTruckDetails(*truck);
}

void garage_trucks::printTruckDetails(const UserTruck& truck)
{
    // exchange returns the former selection, so the test tells whether a different truck is being
    // opened. Only then is the pending work dropped; opening the same truck again keeps it.
    if (std::exchange(truck_selected, truck.id) != truck.id)
        working_.forget();
    // Worked out on opening and not in draw(), which runs every second and would overwrite an
    // option that the player has just chosen.
    refillOption_ = refillOptionOf(truck);
    show(View::Details);
}

void garage_trucks::sellAsk()
{
    const QString offer = figures::saleOffer(ENV::TRUCK_SALE_PERCENT, selected().price);
    messages::printDialogPopup(whileAlive(this, [this] { sellProceed(); }), labels::sell_truck_title,
                               QString(labels::sell_truck_ask).replace("%money%", offer), labels::ok);
}

void garage_trucks::sellProceed()
{
    // The truck is forgotten before the tab returns to the list, so the list is drawn without it.
    GLOBAL::online("sellTruck", ENV::URL_LOGISTICS, {{"truck_id", truck_selected}}, replies::saleBlock)
        .busy(working_)
        .then([id = truck_selected](const Reply&) { forgetTruck(id); })
        .then(replies::receiveMoney)
        .then(this, [this](const Reply&) { openTrucksTab(); });
}

void garage_trucks::skipTimeAsk()
{
    busy::askToSkip(busy::skipPrice(selected()), whileAlive(this, [this] { skipTimeProceed(); }));
}

void garage_trucks::skipTimeProceed()
{
    // The reply may also name other mechanics who are freed by the skip, which freeMechanics
    // handles before the payment.
    GLOBAL::online("skipTruckTime", ENV::URL_LOGISTICS, {{"truck_id", truck_selected}}, busy::skipBlock)
        .busy(working_)
        .then([id = truck_selected](const Reply&) {
            if (auto* truck = User::truck(id))
                truck->blocked_finish = 0;
        })
        .then(freeMechanics)
        .then(replies::spendKrz);
}

QStringList garage_trucks::refillOptions() const
{
    QStringList options;
    // The texts keep the order of refillLevels, because an option is known by its index alone.
    for (const int percent : refillLevels)
        options.append(QString::number(percent) + "%");
    return options;
}

void garage_trucks::updateAutoRefill(int option)
{
    // Sends the index, so 2 stands for 70%. The reply brings the level to store in the truck, in
    // the litres that refillOptionOf compares.
    auto request = GLOBAL::online("updateAutoRefill", ENV::URL_LOGISTICS,
                                  {{"truck_id", truck_selected}, {"value", option}}, "updateAutoRefillWait");
    request.then([id = truck_selected](const Reply& reply) {
        if (auto* truck = User::truck(id))
            truck->autorefill = reply.integer("data.autorefill");
    });
    // The new option shows without waiting for the reply, unless the request was refused.
    if (!request.refused())
        setState(refillOption_, option);
}
