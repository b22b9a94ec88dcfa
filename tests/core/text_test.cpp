/*
 * Pins the exact texts and numbers that the formatting, time, truck and skip price helpers give,
 * mostly at the edges where rounding or wording changes. The tests call the helpers directly and
 * open no screen. What the helpers depend on is global, namely the server clock, the default
 * locale and the unit flag, so a test sets these before the calls that need them.
 */
#include "core/global.h"
#include "core/session/busy.h"
#include "core/text/format.h"
#include "core/text/timeago.h"
#include "localisation/languagepack.h"
#include "tests/support/coretest.h"

using Texts = CoreTest;

namespace {

// The arguments are worked out before the loop starts, so one table cannot span a change of clock
// or locale. A mismatch does not stop the remaining pairs.
void expectAll(std::initializer_list<std::pair<QString, QString>> cases)
{
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

} // namespace

TEST_F(Texts, numbers)
{
    // The unit is chosen before rounding, so 999999 stays in thousands and becomes 1,000.0 K. A
    // value that rounds to zero loses its minus sign, and infinity gives an empty text.
    expectAll({{format::shortNr(-5000), "-5000"},
               {format::shortNr(999), "999"},
               {format::shortNr(12500), "12.5 K"},
               {format::shortNr(999999), "1,000.0 K"},
               {format::shortNr(5000000000), "5,000.0 M"},
               {format::fixed(2.675F, 2), "2.68"},
               {format::fixed(-1234.5, 0), "-1,235"},
               {format::fixed(-0.001, 1), "0.0"},
               {format::fixed(1 / std::sin(0.), 1), ""},
               {format::plain(1234.5F), "1234.5"},
               {format::plain(0.1F + 0.2F), "0.3"}});
    // A half goes to the even neighbour; the usual rounding would give 13.
    EXPECT_EQ(format::roundEven(12.5), 12);
    EXPECT_EQ(format::share(5, 0), 0);

    // The default locale holds for the whole process, so it is put back at the end of the test.
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(format::fixed(1234.5, 2), "1.234,50");
    EXPECT_EQ(parseDecimal(u"12.5", "km"), 12.5) << "servers write a point in every locale";
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST_F(Texts, clockAndCountdowns)
{
    GLOBAL::setTime("1000");
    // Text that is no number leaves the clock at 1000, on which the figures below rest: 4661 is
    // 3661 seconds ahead, or 01:01:01.
    GLOBAL::setTime("abc");
    expectAll({{format::countdown(4661), "01:01:01"},
               {format::countdown(1000 + 30 * 3600), "30:00:00"},
               {format::countdown(970), "00:00:00"},
               {Truck::getNextControl(1030), "Now"},
               {Truck::getNextControl(1031), "1 minutes"},
               {Truck::getNextControl(4601), "2 hours"},
               {Truck::getNextControl(87400), "24 hours"},
               {Truck::getNextControl(87401), "2 days"}});
    // Server times are read as three hours ahead of UTC, so 03:01:05 is 65 seconds into the epoch.
    // A text without seconds or with an impossible day gives 0.
    EXPECT_EQ(GLOBAL::timestamp("1970-01-01 03:01:05"), 65);
    EXPECT_EQ(GLOBAL::timestamp("1970-01-02 03:01"), 0);
    EXPECT_EQ(GLOBAL::timestamp("2021-02-30 03:01:05"), 0);
}

TEST_F(Texts, timeAgo)
{
    const qint64 now = GLOBAL::server_time = 2000000;
    // A time in the future counts as just now. Ages are cut down to whole units, so 86399 seconds
    // are 23 hours, and a notification falls silent at exactly two days.
    expectAll({{timeAgo::message(now + 5), "Now: A minute"},
               {timeAgo::message(now - 80), "Now: 1 minutes"},
               {timeAgo::message(now - 3540), "Now: A hour"},
               {timeAgo::message(now - 86399), "Now: 23 hours"},
               {timeAgo::logEntry(now - 30), "0 min"},
               {timeAgo::logEntry(now - 172800), "2 days"},
               {timeAgo::logEntry(999999), ""},
               {timeAgo::notification(now - 172799), "A day"},
               {timeAgo::notification(now - 172800), ""}});
}

TEST_F(Texts, truckFigures)
{
    EXPECT_FLOAT_EQ(Truck::getTruckLoadPower(10, 400, 5, 3), 17.268F);
    EXPECT_EQ(Truck::getConsumtion(20, 1.5, 12), "29 L/100KM");
    ENV::metric = false;
    LanguagePack("en").applyLabels();
    // 29 litres per 100 km are 235.21 / 29 = 8.11 miles per US gallon.
    EXPECT_EQ(Truck::getConsumtion(20, 1.5, 12), "8.11 MPG");
}

TEST_F(Texts, skipPrices)
{
    GLOBAL::server_time = 1000;
    // 9000 seconds are left, which is three started hours at 10 each. A single number after the
    // bar multiplies that, 3 * 30 = 90; any other ending here leaves it at 30.
    const std::pair<QString, int> reasons[] = {{"Repair|3", 90}, {"Repair", 30}, {"A|3|4", 30}, {"Repair|x", 30}};
    for (const auto& [reason, price] : reasons)
        EXPECT_EQ(busy::skipPrice(UserTruck{.blocked_finish = 10000, .blocked_reason = reason}), price);
    EXPECT_EQ(busy::skipPrice(4600), 10);
    EXPECT_EQ(busy::skipPrice(4601), 20);
    // 3000 seconds count as one started hour, and the two blocked mechanics double its price of
    // 10.
    EXPECT_EQ(busy::skipPrice(Mechanics{.blocked_finish = 4000, .other_mechanics_blocked = 2}), 20);
}
