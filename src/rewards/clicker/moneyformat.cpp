/*
 * Turns an amount of money into short text with the name of its scale. GetNumberDetails() takes
 * digits and power of ten from the scientific notation, so the amount is never forced into an
 * integer type. Below a million it prints the plain number; above, it cuts to two decimals and
 * looks up the name. Default() puts the currency sign in front and the scale behind.
 */
#include "rewards/clicker/moneyformat.h"

#include "core/text/format.h"

#include <QStringList>

namespace MoneyFormat {
namespace {

constexpr int lowestScale = 6;

/// The names of 10^6, 10^9 and so on.
constexpr char Scales[] =
    "million billion trillion quadrillion quintillion sextillion septillion octillion nonillion decillion "
    "undecillion duodecillion tredecillion quattuordecillion quindecillion sexdecillion septendecillion "
    "octodecillion novemdecillion vigintillion unvigintillion duovigintillion tresvigintillion "
    "quattuorvigintillion quinvigintillion sexvigintillion septenvigintillion octovigintillion novemvigintillion "
    "trigintillion untrigintillion duotrigintillion tretrigintillion quattuortrigintillion quintrigintillion "
    "sextrigintillion septentrigintillion octotrigintillion novemtrigintillion quadragintillion "
    "unquadragintillion duoquadragintillion trequadragintillion quattuorquadragintillion quinquadragintillion "
    "sexquadragintillion septquadragintillion octoquadragintillion novemquadragintillion quinquagintillion "
    "unquinquagintillion duoquinquagintillion trequinquagintillion quattuorquinquagintillion "
    "quinquinquagintillion sexquinquagintillion septquinquagintillion octoquinquagintillion "
    "novemquinquagintillion sexagintillion unsexagintillion duosexagintillion tresexagintillion "
    "quattuorsexagintillion quinsexagintillion sexsexagintillion septsexagintillion octosexagintillion "
    "novemsexagintillion septuagintillion unseptuagintillion duoseptuagintillion treseptuagintillion "
    "quattuorseptuagintillion quinseptuagintillion sexseptuagintillion septseptuagintillion octoseptuagintillion "
    "novemseptuagintillion octogintillion unoctogintillion duooctogintillion treoctogintillion "
    "quattuoroctogintillion quinoctogintillion sexoctogintillion septoctogintillion octooctogintillion "
    "novemoctogintillion nonagintillion unnonagintillion duononagintillion trenonagintillion "
    "quattuornonagintillion quinnonagintillion sexnonagintillion septnonagintillion octononagintillion "
    "novemnonagintillion centillion uncentillion ";

QString scaleName(int power)
{
    static const QStringList names = QString(Scales).split(' ');
    // Names are three powers apart: power 10 gives index 1, billion. The largest double has power
    // 308 and index 100, the last name in the list. The position is the meaning, so no name may be
    // left out or moved.
    return names.value((power - lowestScale) / 3);
}

} // namespace

MoneyDetail GetNumberDetails(double value)
{
    // Infinity and NaN have no digits to cut and get empty texts.
    if (!std::isfinite(value))
        return {value, {}, {}};

    // Fifteen significant digits, so that 9.999999999999999e22 is read as the 1e23 that it stands for.
    const QString scientific = QString::number(std::abs(value), 'e', 14);
    // Taken after the rounding to fifteen digits, so that the power fits the digits used below.
    const int power = scientific.section('e', 1).toInt();
    if (power < lowestScale) {
        const QString cents = format::fixed(value, 2);
        // Cents appear only below 1000 and only when there are some: 12.5 gives 12.50 and 12 gives
        // 12, while 1234.5 is shown without decimals.
        return {value, power <= 2 && !cents.endsWith("00") ? cents : format::fixed(value, 0), {}};
    }

    // Cut, never rounded: an amount must not look as if it could pay a price that it cannot.
    const QString digits = scientific.section('e', 0, 0).remove('.');
    // One to three digits stand before the point. 12345678 has power 7, so two digits lead and the
    // result is 12.34 million.
    const int leading = power % 3 + 1;
    const QString decimals = digits.mid(leading, 2);
    // Zero decimals stay only behind a single leading digit below 10^15: 1.00 million, but 20
    // million and 1 quadrillion.
    const bool keepsZeros = leading == 1 && power < 15;
    const QString number = digits.left(leading) + (decimals != "00" || keepsZeros ? "." + decimals : QString());
    // The digits come from the absolute value, so the sign is put back here.
    return {value, (value < 0 ? "-" : "") + number, scaleName(power)};
}

QString Default(double value)
{
    const MoneyDetail detail = GetNumberDetails(value);
    return "$ " + detail.FormattedNumber + " " + detail.Scale;
}

} // namespace MoneyFormat
