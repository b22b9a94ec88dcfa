/*
 * Shows the fuel tanks, adds up what the chosen ones lack and buys that fuel. printInfos has to
 * run before printTiers, because it rebuilds chosen_ and litres_, from which the current price
 * step and the total follow. A toggle changes a choice kept outside the screen and redraws; a
 * refill takes the price and the new tank levels from the reply.
 */
#include "fleet/fuel/gas_station_tanks.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "fleet/fuel/gastanks.h"

#include <QSet>

namespace {

/// The litres from which each of ENV::refuel_tanks_discounts holds.
constexpr ENV::Table tierStarts{0, 3000, 10000, 20000, 30000, 40000};

/// The player's choice outlives the tab. Every tank is chosen at first.
struct Toggles {
    // Tank numbers that are switched off, counted from 1. An empty set therefore means that no
    // tank is switched off.
    QSet<int> off;
};

QString withUnit(float amount, int decimals)
{
    return format::fixed(amount, decimals) + " " + labels::lUnit;
}

QString unitPrice(int tier)
{
    // The table holds prices per litre; dividing by what one litre makes in the player's unit
    // gives the price per shown unit.
    const double price = format::roundEven(ENV::refuel_tanks_discounts[tier] / units::fuel(1), 2);
    return format::plain(float(price)) + " " + labels::currency + "/" + labels::lUnit;
}

void payForFuel(const Reply& reply)
{
    // The server's price is deducted, not the total shown. A text that is no whole number counts
    // as 0.
    User::company.money -= reply.text("data.price").toLongLong();
    UI::updateHeader();
}

} // namespace

void gas_station_tanks::start()
{
    gasTanks::clean();
}

void gas_station_tanks::draw()
{
    printInfos();
    printTiers();
}

void gas_station_tanks::printInfos()
{
    // One tank counts as built even at level 0.
    const int built = std::max(1, User::buildingLevel(BuildingType::FuelStation));
    // Both are summed up anew on each draw; without the reset a redraw would count the same tanks
    // again.
    chosen_.clear();
    litres_ = 0;

    QList<tankView> views;
    for (const auto& [left, cap] : gasTanks::read()) {
        const int index = int(views.size());
        const double filled = format::share(left, cap);
        // The toggles count from 1 and index from 0, hence the + 1. A tank that is not built stays
        // unchosen whatever its toggle says.
        const bool chosen = index < built && !processState<Toggles>().off.contains(index + 1);
        views.append({.number = index + 1,
                      .built = index < built,
                      .chosen = chosen,
                      .filled = filled,
                      .percent = filled == 1 ? "100%" : format::fixed(float(filled * 100), 1) + "%",
                      .left = withUnit(ENV::metric ? left : float(format::roundEven(units::fuel(left), 2)), 0)});
        if (chosen) {
            chosen_.append(gasTanks::key(index));
            // Each gap is made whole before it is added, so litres_ is a sum of whole numbers.
            litres_ += format::toWhole(cap - left);
        }
    }
    tanks.show(std::move(views));
}

void gas_station_tanks::printTiers()
{
    // Step 0 has no start worth showing, so it borrows that of step 1: the list begins with "< "
    // and then "≥ " before the same amount, 3000 litres. No step is marked as current while there
    // is nothing to buy.
    tiers.show(std::views::iota(0, tierStarts.size()), [this](int step) {
        const QString amount = withUnit(units::fuel(float(tierStarts[std::max(step, 1)])), 0);
        return fuelTier{(step == 0 ? "< " : "≥ ") + amount, unitPrice(step), refillInfos() && step == tier()};
    });
}

int gas_station_tanks::tier() const
{
    int step = 0;
    // Climbs while the next start is reached: 2999 litres stay at step 0, 3000 give step 1 and
    // 12000 give step 2. The has() test ends the climb at the last step.
    while (tierStarts.has(step + 1) && litres_ >= tierStarts[step + 1])
        ++step;
    return step;
}

QString gas_station_tanks::fuelAmount() const
{
    return withUnit(units::fuel(float(litres_)), ENV::metric ? 0 : 1);
}

QString gas_station_tanks::pricePerL() const
{
    return labels::price + ": " + unitPrice(tier());
}

QString gas_station_tanks::totalPrice() const
{
    // Uses the table's unrounded price, so it can differ a little from the shown unit price times
    // the amount.
    return format::fixed(ENV::refuel_tanks_discounts[tier()] * float(litres_), 0) + " " + labels::currency;
}

void gas_station_tanks::clickToggle(int number, bool on)
{
    auto& off = processState<Toggles>().off;
    if (on)
        off.remove(number);
    else
        off.insert(number);
    refresh();
}

void gas_station_tanks::refillTanks()
{
    // A full tank can be chosen too, so this stops only the case where no tank is chosen at all.
    if (chosen_.isEmpty())
        return;
    // The tanks go as joined keys: the first and the third are sent as "t1,t3".
    GLOBAL::online("refillTanks", ENV::URL_LOGISTICS, {{"tanks", chosen_.join(',')}}, "refillTanks")
        .modal()
        .then(payForFuel)
        .then([](const Reply& reply) { gasTanks::store(reply, "data.gas_tanks"); });
}
