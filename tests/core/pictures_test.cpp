/*
 * Checks the helpers that turn numbers and codes from game data into picture names, and the text
 * form of colours. The picture helpers answer bad input with a usable default name, while the
 * colour reader returns no value for a malformed text.
 */
#include "core/pictures/paint.h"
#include "core/pictures/sprites.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

void expectNames(std::initializer_list<std::pair<QString, const char*>> cases)
{
    int row = 0;
    // The row, counted from 0, tells which case of a long table failed.
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(name.toStdString(), expected) << "row " << row++;
}

} // namespace

// The cases sit on both sides of each limit: 18 is the last truck picture, so 19 goes back to 0,
// and negative numbers do the same.
TEST(Sprites, AnIndexOutsideItsListGivesTheFirstPicture)
{
    expectNames({{Sprites::getTruck(18), "trucks/18"},
                 {Sprites::getTruck(19), "trucks/0"},
                 {Sprites::getTruckBody(-1), "trucks/0_body"},
                 {Sprites::getManDriver(15), "staff/m15"},
                 {Sprites::getWomanDriver(16), "staff/f0"},
                 {Sprites::getTrailer(8), "trailers/wood"},
                 {Sprites::getTrailer(9), "trailers/tarpaulin"},
                 {Sprites::getGraphicTrailer(-3), "trailers/tarpaulin_icon"},
                 {Sprites::getRating(6), "rating/6"},
                 {Sprites::getRating(7), "rating/0"},
                 {companiesSprites::companies(24), "companies/24"},
                 {companiesSprites::companies(25), "companies/0"}});
}

// A readable number that is too high keeps its letter, so f16 becomes f0. A negative number, a
// missing one, trailing characters or another letter give m0.
TEST(Sprites, AnAvatarCodeNeverFails)
{
    expectNames({{Sprites::getAvatar("f2"), "avatars/f2"},
                 {Sprites::getAvatar("m15"), "avatars/m15"},
                 {Sprites::getAvatar("f16"), "avatars/f0"},
                 {Sprites::getAvatar("f-1"), "avatars/m0"},
                 {Sprites::getAvatar("m-1"), "avatars/m0"},
                 {Sprites::getAvatar("f"), "avatars/m0"},
                 {Sprites::getAvatar("f2x"), "avatars/m0"},
                 {Sprites::getAvatar("x3"), "avatars/m0"},
                 {Sprites::getAvatar(""), "avatars/m0"}});
}

// getDriver wants exactly "male", so "Male" gets the f picture. getPortrait accepts either case of
// the first letter, and an empty text gives f.
TEST(Sprites, GenderIsReadExactlyOrByItsFirstLetter)
{
    expectNames({{Sprites::getDriver(3, "male"), "staff/m3"},
                 {Sprites::getDriver(3, "Male"), "staff/f3"},
                 {Sprites::getPortrait(3, "Male"), "staff/m3"},
                 {Sprites::getPortrait(3, "female"), "staff/f3"},
                 {Sprites::getPortrait(3, ""), "staff/f3"}});
}

TEST(Sprites, EachTrailerDigitGivesAnIcon)
{
    // Digits are taken one at a time: "51, 7" means 5, 1 and 7, not 51 and 7, and the comma and
    // space are skipped.
    EXPECT_EQ(Sprites::getGraphicTrailers("51, 7").join(' ').toStdString(),
              "trailers/silo_icon trailers/frigo_icon trailers/tipper_icon");
}

TEST(Paint, HasAlphaFirstAndADecimalPointInEveryLocale)
{
    // Remembers the default locale, which is global to the process and has to be put back for
    // later tests. German writes a decimal comma, so a locale-dependent conversion would show up
    // here.
    const QLocale before;
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(Paint::write(QColor::fromRgbF(0.5, 0.25, 0, 1)).toStdString(), "1.000|0.500|0.250|0.000");
    EXPECT_EQ(Paint::read("1|0.5|0.250|0"), QColor::fromRgbF(0.5, 0.25, 0, 1));
    QLocale::setDefault(before);
}

TEST(Paint, ReadsOnlyFourNumbersAndKeepsThemInRange)
{
    for (const char* text : {"", "1|0.5|0.25", "1|red|0|0", "1||0|0", "1|nan|0|0", "1,000|0,500|0|0"})
        EXPECT_FALSE(Paint::read(text).has_value()) << text;
    // Numbers outside 0 to 1 are clamped: alpha 7 becomes 1, red -1 becomes 0 and green 1e300
    // becomes 1, which leaves opaque green.
    EXPECT_EQ(Paint::read("7|-1|1e300|0"), QColor(0, 255, 0));
}
