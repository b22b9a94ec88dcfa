// The clicker's planes, and the perks that they buy.

#include "core/entries.h"
#include "core/global.h"
#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/rewards.h"
#include "core/session/ui.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "platform/audio.h"
#include "rewards/clicker/clicker.h"
#include "rewards/clicker/moneyformat.h"

namespace {

constexpr qint64 secondsPerHour = 3600;

/// In the order of the server's prices.
QList<planeOffer> shopOffers()
{
    // Price and affordability are left out here; drawOffers() fills them in. A row's position
    // picks its price, so inserting or moving one shifts the prices of those after it.
    QList<planeOffer> offers{{"reward_20k", "20.000 " + labels::currency, "icons/coin"},
                             {"reward_60k", "60.000 " + labels::currency, "rewards/money"},
                             {"reward_sleep", labels::sleep_all, "rewards/sleep"},
                             {"reward_repair", labels::repair_random_25, "rewards/service"}};
    const auto addStarred = [&](const QString& kind, const QString& caption, const QStringList& pictures) {
        // The pictures decide the range: four of them make offers for 2 to 5 stars, with codes
        // from reward_2_driver to reward_5_driver.
        int stars = 2;
        for (const auto& picture : pictures) {
            const QString number = QString::number(stars);
            offers.append(
                {"reward_" + number + "_" + kind, QString(caption).replace("%nr%", number), picture, stars++});
        }
    };
    addStarred("driver", labels::stars_driver, {"staff/m5", "staff/f2", "staff/m0", "staff/f4"});
    addStarred("truck", labels::stars_truck, {"trucks/3", "trucks/6", "trucks/9", "trucks/11"});
    offers.append({"reward_48_drivers", "48h " + labels::premium_drivers, "rewards/premium_drivers"});
    offers.append({"reward_48_speed", "48h " + labels::premium_speed, "rewards/premium_speed"});
    return offers;
}

void applyPerk(const Reply& reply)
{
    // The reply has product names of its own, which differ from the offer codes sent in the
    // request.
    const QString product = reply.text("data.reward.product");
    // Read only by the products that need an amount. For the premiums it is in hours, so 48
    // extends them by 172800 seconds.
    const auto amount = [&] { return reply.integer("data.reward.rewardAmount"); };
    if (product == "premium-speed")
        rewards::extendPremium(&UserDB::premium_speed, amount() * secondsPerHour);
    else if (product == "premium-driver")
        rewards::extendPremium(&UserDB::premium_drivers, amount() * secondsPerHour);
    else if (product == "service")
        emit entries().startUpdate();
    else if (product == "sleep")
        rewards::restDrivers();
    else if (product == "money")
        rewards::addMoney(amount());
    else if (product == "driver")
        rewards::addDriver(reply, "data.driver");
    else if (product == "truck")
        rewards::addTruck(reply, "data.truck");
    // Runs for every product, including one that matches no branch above.
    UI::updateHeader();
    platform::audio::play("prize");
}

} // namespace

void Clicker::readShop(const Json& prices)
{
    // The server may send the text "later" in place of the object with prices.
    shopClosed_ = prices.text() == "later";
    redeemPrices.clear();
    // Keys count from p0 in the order of shopOffers(): p0 prices reward_20k and p4
    // reward_2_driver. Taking the count from that list keeps the two the same length.
    for (qsizetype i = 0, count = shopOffers().size(); i < count; ++i)
        redeemPrices.append(prices.text(QString("p%1").arg(i)));
}

void Clicker::drawOffers()
{
    // The rows are not built while the shop is closed.
    if (!redeem)
        return;
    auto rows = shopOffers();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        rows[i].price = redeemPrices.value(i);
        // Compared with the planes in hand, not with the clicker's money: offers are paid in
        // planes.
        rows[i].affordable = rows[i].price.toInt() <= ownPlanes;
    }
    offers.show(rows);
}

double Clicker::planePrice() const
{
    // The first plane costs a million and each purchase makes the next ten times dearer: after
    // three it is 10^9. A double holds this where an integer would soon overflow.
    return std::pow(10.0, 6.0 + totalPlanes);
}

QString Clicker::planePriceText() const
{
    return MoneyFormat::Default(planePrice());
}

bool Clicker::planeAffordable() const
{
    return till_.money >= planePrice();
}

QString Clicker::timeToRedeem() const
{
    // The shop opens in waves, hourly on a speed server and otherwise every six hours.
    const qint64 wave = (ENV::SPEED_SERVER ? 1 : 6) * secondsPerHour;
    const qint64 secondOfDay = GLOBAL::toDate(GLOBAL::server_time).time().msecsSinceStartOfDay() / 1000;
    // Waves are counted from midnight. At 14:30, second 52200, the six-hour wave is 9000 seconds
    // old, so 12600 remain until 18:00.
    return labels::more_available_after + format::countdown(GLOBAL::server_time + wave - secondOfDay % wave);
}

void Clicker::buyPlane()
{
    if (!planeAffordable())
        return;
    GLOBAL::online("clicker/buyPlane.php", ENV::URL_LOGISTICS, {}, "buyPlaneWait")
        .modal()
        .then(this, [this](const Reply& reply) {
            // The counts are raised here, as only the money is taken from the reply. The higher
            // total also raises the next price at once.
            ++ownPlanes;
            ++totalPlanes;
            platform::audio::play("purchase");
            till_.money = reply.decimal("data.money");
        });
}

void Clicker::redeemReward(const QString& offer)
{
    // The perk is applied before the planes are deducted. The price comes from the reply, not from
    // the list shown, and totalPlanes stays as it is.
    GLOBAL::online("redeemReward", ENV::URL_LOGISTICS, {{"product", offer}}, "redeemRewardWait")
        .modal()
        .then(applyPerk)
        .then(this, [this](const Reply& reply) { ownPlanes -= reply.integer("data.reward.price"); });
}

void Clicker::askResetProgress()
{
    // Nothing is sent until the dialog is confirmed.
    messages::printDialogPopup(whileAlive(this, [this] { resetProgress(); }), {}, labels::redeem_restart_warning,
                               labels::ok);
}

void Clicker::resetProgress()
{
    // Sends the same request that creates a clicker. The till and the workers are not cleared
    // here; on success the panel is opened again.
    GLOBAL::online("joinClicker", ENV::URL_LOGISTICS, {}, "resetProgressWait").modal().then(this, [](const Reply&) {
        Panels::open(panel);
    });
}
