#pragma once

#include <QString>

struct MoneyDetail {
    double Number = 0;
    QString FormattedNumber;
    QString Scale; ///< Empty below a million.
};

/// The clicker's money, which grows far beyond any whole number.
namespace MoneyFormat {

MoneyDetail GetNumberDetails(double value);
/// "$ 123.45 million"
QString Default(double value);

} // namespace MoneyFormat
