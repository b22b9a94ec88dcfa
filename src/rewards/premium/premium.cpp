/*
 * Sells timed features and exchanges KRZ for money. A feature purchase runs from a question popup
 * to a server request, and the session's user changes only when the reply arrives. The three
 * features share one path, askFor() and then extendPremium(), and differ only in the constants of
 * their Feature. When focus settles, the KRZ balance is fetched again from the server.
 */
#include "rewards/premium/premium.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/rewards.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "platform/audio.h"

namespace {

constexpr qint64 moneyPerKrz = 250;
constexpr int headquarterMovePrice = 250;

// Holds what tells one timed feature from another. The end is a pointer to a member of the
// session's user, so the same code can read and write the end time of whichever feature it is
// given.
struct Feature {
    const char* name;
    rewards::Premium end;
    int price;
    // References, so a label is read when its text is needed and not copied while these constants
    // are being set up.
    const QString &title, &buyText, &extendText;

    bool active() const { return User::me.*end >= GLOBAL::server_time; }
    // Turns the seconds left into days with one decimal: 129600 seconds give 1.5. It makes sense
    // only while active() holds, as the difference is negative afterwards.
    QString days() const { return format::fixed(double(User::me.*end - GLOBAL::server_time) / 86400, 1); }
    premiumFeature shown() const
    {
        return {QString::number(price), active() ? days() + " " + labels::days : QString()};
    }
};

const Feature premiumTable{"table",
                           &UserDB::premium_table,
                           ENV::DIAMONDS_FOR_PREMIUM_TABLE,
                           labels::premium_table,
                           labels::buy_premium_table,
                           labels::extend_premium_table};
const Feature premiumDrivers{"drivers",
                             &UserDB::premium_drivers,
                             ENV::DIAMONDS_FOR_PREMIUM_DRIVERS,
                             labels::auto_switch_drivers,
                             labels::buy_premium_drivers,
                             labels::extend_premium_drivers};
const Feature premiumSpeed{"speed",
                           &UserDB::premium_speed,
                           ENV::DIAMONDS_FOR_PREMIUM_SPEED,
                           labels::increase_legal_speed,
                           labels::buy_premium_speed,
                           labels::extend_premium_speed};

void extendPremium(const Feature& feature)
{
    GLOBAL::online("extendPremium", ENV::URL_LOGISTICS, {{"feature", feature.name}}, "extendPremiumWait")
        .modal()
        .then([&feature](const Reply& reply) {
            // The server names the new end, so extending a running feature needs no sum here. The
            // price is taken off locally, because the reply is read only for the end.
            User::me.*feature.end = reply.whole("data.time");
            User::me.diamonds -= feature.price;
            messages::printSuccess("SUCCESS");
            platform::audio::play("purchase");
            UI::updateHeader();
        });
}

void askFor(const Feature& feature)
{
    // replace() edits in place, so it works on a copy of the shared label. Only the text for
    // extending has the days filled in.
    QString text = feature.active() ? QString(feature.extendText).replace("%days%", feature.days()) : feature.buyText;
    text.replace("%price%", QString::number(feature.price));
    // Capturing by reference works because the features are constants at namespace scope, which
    // outlive both the popup and the request that follows it.
    messages::printDialogPopup([&feature] { extendPremium(feature); }, feature.title, text, labels::buy);
}

void changeCompany()
{
    // A balance of exactly 250 is enough.
    if (User::me.diamonds >= headquarterMovePrice)
        emit entries().openCompanyPopup();
    else
        messages::printError(labels::not_enough_krz);
}

} // namespace

void premium::start()
{
    redrawEverySecond();
    connect(&entries(), &Entries::focusSettled, this, &premium::getKRZ);
}

premiumFeature premium::table() const
{
    return premiumTable.shown();
}

premiumFeature premium::drivers() const
{
    return premiumDrivers.shown();
}

premiumFeature premium::speed() const
{
    return premiumSpeed.shown();
}

QString premium::movePrice() const
{
    return QString::number(headquarterMovePrice);
}

QString premium::exchangeRate() const
{
    return "1 " + labels::diamonds + " = " + format::money(moneyPerKrz);
}

std::optional<int> premium::amount() const
{
    bool isNumber = false;
    // toInt() fails on empty text, on letters and on numbers too large for an int; these give no
    // amount, just as -3 does. A plain 0 is accepted.
    const int krz = exchangeMoneyInput.toInt(&isNumber);
    return isNumber && krz >= 0 ? std::optional(krz) : std::nullopt;
}

QString premium::exchangeMoneyText() const
{
    // An input of 12 comes to 3000. Invalid input counts as 0, so there is always a sum to show,
    // and moneyPerKrz makes the product 64 bits wide.
    return labels::exchange + ": " + format::money(amount().value_or(0) * moneyPerKrz);
}

void premium::openExhangeMoneyPanel()
{
    exchangeMoneyInput = "0";
    set_exchangeMoneyPanel(true);
}

void premium::convertKRZtoMoney()
{
    const auto krz = amount();
    if (!krz)
        return;
    GLOBAL::online("convertKRZtoMoney", ENV::URL_LOGISTICS, {{"krz", *krz}}, "convertKRZtoMoneyWait")
        .modal()
        .then([krz](const Reply& reply) {
            // The money comes from the reply, but the KRZ taken off is the amount captured when
            // the request was sent, so typing in the meantime does not alter it.
            rewards::addMoney(reply.whole("data.cash"));
            User::me.diamonds -= *krz;
            platform::audio::play("coin");
            UI::updateHeader();
        });
}

void premium::askForPremiumTable()
{
    askFor(premiumTable);
}

void premium::askForPremiumDrivers()
{
    askFor(premiumDrivers);
}

void premium::askForPremiumSpeed()
{
    askFor(premiumSpeed);
}

void premium::askForFastSleep()
{
    messages::printAlertPopup(labels::fast_sleep_driver, labels::fast_sleep_info);
}

void premium::askForChangeCompany()
{
    messages::printDialogPopup(changeCompany, labels::change_headquarter, labels::change_headquarter_info, labels::ok);
}

void premium::openBuyTruck(int for_city)
{
    emit entries().openTrucksForKrz(for_city);
}

void premium::getKRZ()
{
    GLOBAL::online("getDiamonds", ENV::URL_AUTH, {{"password", User::me.RUNNING_PASS}}, "getKRZWait")
        .modal()
        .once()
        .then([](const Reply& reply) {
            // Replaces the balance outright, which also overrides the subtractions made locally
            // after purchases.
            User::me.diamonds = reply.whole("data.krz");
            messages::printSuccess("SUCCESS");
            UI::updateHeader();
        });
}
