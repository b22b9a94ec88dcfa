/*
 * Sells boosts and premium time for coffees. draw() turns the package tables into offers whose
 * type, such as "energy_40", comes back through askForPowerUp(), which checks it against the same
 * tables and asks the player before getPowerUp() sends the request. The reply updates the premium
 * end times in the session, or the running boost and the coffees left on this screen.
 * getCoffeeShopRedeem() loads the whole state, and is also the way back when the reply to a
 * purchase cannot be used.
 */
#include "social/coffee/coffee_shop_redeem.h"

#include "core/global.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/rewards.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

struct Package {
    int amount;
    int minutes;
    int price;
};
using Packages = std::array<Package, 4>;
// The amount is both the strength and the package name sent to the server, so it has to be unique
// within its table. Stronger packages cost more and last a shorter time.
constexpr Packages speedupPackages{{{3, 40, 80}, {6, 30, 130}, {12, 20, 190}, {25, 12, 250}}};
constexpr Packages energyPackages{{{20, 120, 10}, {40, 90, 15}, {60, 60, 20}, {80, 45, 30}}};

/// Each lasts 24 hours, which is also the name of its package.
struct PremiumPackage {
    const char* kind;
    rewards::Premium feature;
    // Pointers, so that the labels are read when an offer is drawn or a question asked, not while
    // this table is being set up.
    const QString* title;
    const QString* question;
    const char* picture;
    int price;
};
const std::array<PremiumPackage, 3> premiumPackages{{
    {"premiumspeed", &UserDB::premium_speed, &labels::premium_speed, &labels::premium_speed_for_coffee,
     "rewards/premium_speed", 40},
    {"premiumdrivers", &UserDB::premium_drivers, &labels::premium_drivers, &labels::premium_drivers_for_coffee,
     "rewards/premium_drivers", 50},
    {"premiumtable", &UserDB::premium_table, &labels::premium_table, &labels::premium_table_for_coffee,
     "rewards/premium_table", 60},
}};

// Gives null for a kind that is not premium, which callers use to tell the two sorts of package
// apart.
const PremiumPackage* premiumOf(const QString& kind)
{
    const auto found = std::ranges::find_if(premiumPackages, [&](const auto& one) { return kind == one.kind; });
    return found == premiumPackages.end() ? nullptr : &*found;
}

/// Empty for what is not on offer.
QString question(const QString& kind, const QString& package)
{
    if (const auto* premium = premiumOf(kind))
        return *premium->question;
    if (kind != "speedup" && kind != "energy")
        return {};
    for (const auto& one : kind == "speedup" ? speedupPackages : energyPackages) {
        // Compared as text, so the package has to be written just as the table's number prints:
        // "3" matches, "03" does not.
        if (package == QString::number(one.amount))
            return QString(kind == "speedup" ? labels::speed_for_coffee : labels::energy_for_coffee)
                .replace("{0}", package)
                .replace("{1}", QString::number(one.minutes))
                .replace("{2}", QString::number(one.price));
    }
    return {};
}

} // namespace

QString coffee_shop_redeem::Boost::text() const
{
    // A boost that has run out has no text.
    if (finish < GLOBAL::server_time)
        return {};
    // With a value of 3 and 600 seconds left, the text starts with "3x - 10".
    const qint64 minutes = format::toWhole(format::roundEven(double(finish - GLOBAL::server_time) / 60));
    return QString::number(value) + "x - " + QString::number(minutes) + " " + labels::minutes;
}

void coffee_shop_redeem::draw()
{
    const auto offer = [this](const QString& type, const QString& title, const QString& picture,
                              const QString& duration, int price) {
        // The last field says whether the coffees at hand cover the price; having exactly the
        // price is enough.
        return boostOffer{type, title, picture, duration, price, coffees_value >= price};
    };
    const auto list = [&](Rows<boostOffer>& rows, const Packages& packages, const QString& kind, const QString& title) {
        int step = 0;
        // The second energy package becomes type "energy_40" with picture "coffee/energy_2": the
        // type carries the amount, while the picture carries the position counted from 1.
        rows.show(packages, [&](const Package& one) {
            return offer(kind + "_" + QString::number(one.amount), title.arg(one.amount),
                         "coffee/" + kind + "_" + QString::number(++step),
                         QString::number(one.minutes) + " " + labels::min, one.price);
        });
    };
    list(speedups, speedupPackages, "speedup", "%1x " + labels::speed);
    // arg() fills only %1 and leaves the lone percent sign, so 20 starts the title with "-20%".
    list(energyDrinks, energyPackages, "energy", "-%1% " + labels::fatigue);
    premiums.show(premiumPackages, [&](const PremiumPackage& one) {
        return offer(one.kind + QString("_24"), *one.title, one.picture, "24 h", one.price);
    });
}

void coffee_shop_redeem::updateUI()
{
    // The minutes are worked out at the moment of this call, so it has to follow each change to
    // the two boosts.
    speedup_text = speedup_.text();
    energy_text = energy_.text();
}

void coffee_shop_redeem::getCoffeeShopRedeem()
{
    GLOBAL::online("getCoffeeShopRedeem", ENV::URL_LOGISTICS, {}, "getCoffeeShopRedeem")
        .loads(loading_)
        .then(this, [this](const Reply& reply) {
            // The fields are all read before a member is replaced, so boosts and coffees come from
            // the same reply.
            const Boost speedup{reply.integer("data.speedup_value"), reply.whole("data.speedup_finish")};
            const Boost energy{reply.integer("data.energy_value"), reply.whole("data.energy_finish")};
            coffees_value = reply.whole("data.coffees");
            speedup_ = speedup;
            energy_ = energy;
            updateUI();
        });
}

void coffee_shop_redeem::askForPowerUp(const QString& type)
{
    // "speedup_12" splits into "speedup" and "12". Without an underscore the package is empty and
    // matches no amount in the tables.
    const QString kind = type.section('_', 0, 0);
    const QString package = type.section('_', 1, 1);
    // An empty question means nothing by that name is on offer, and no popup opens. The lambda
    // copies kind and package, because the popup is answered after this call has returned.
    if (const QString text = question(kind, package); !text.isEmpty())
        messages::printDialogPopup(whileAlive(this, [=, this] { getPowerUp(kind, package); }), {}, text, labels::ok);
}

void coffee_shop_redeem::getPowerUp(const QString& kind, const QString& package)
{
    GLOBAL::online("redeemCoffees", ENV::URL_LOGISTICS, {{"type", kind}, {"package", package}}, "getPowerUp")
        .modal()
        .then([](const Reply& reply) {
            // Premium time belongs to the session and not to this screen, so this handler does
            // without the screen. The kind is taken from the reply.
            if (const auto* premium = premiumOf(reply.text("data.type"))) {
                User::me.*premium->feature = reply.whole("data.finish");
                UI::updateHeader();
            }
        })
        .then(this,
              [this](const Reply& reply) {
                  // Read first but stored last: the boost is replaced only once the coffee count
                  // has been read.
                  const qint64 left = reply.whole("data.coffees");
                  if (const QString type = reply.text("data.type"); type == "speedup" || type == "energy") {
                      const Boost bought{reply.integer("data.value"), reply.whole("data.finish")};
                      // A reference, so the assignment below replaces the member itself and not a
                      // copy.
                      Boost& running = type == "speedup" ? speedup_ : energy_;
                      running = bought;
                  }
                  coffees_value = left;
                  updateUI();
              })
        .failed(this, [this](const Reply& reply) {
            // Paid for but unreadable: the server knows what is running.
            if (reply.status() == "success")
                getCoffeeShopRedeem();
        });
}
