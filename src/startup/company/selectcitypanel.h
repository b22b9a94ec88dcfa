#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

/// A country, or a city of the chosen country.
struct eachCity {
    ROW(eachCity)
    FIELD(QString, name)
    FIELD(QString, flag)
    FIELD(int, city)        ///< 0 for a country.
    FIELD(QString, country) ///< Empty for a city.
};

/// The company popup's second step. Choosing a city founds the company there, or moves it for KRZ.
class SelectCityPanel : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, companyName);
    ROWS(eachCity, rows);
    SHOWN(bool, showsCities)
    {
        return showsCities_;
    }
    SHOWN(bool, sending)
    {
        return bool(sending_);
    }

    Q_INVOKABLE void printAllCountries();
    Q_INVOKABLE void select(int row);

private:
    void start() override { printAllCountries(); }
    void printCities(const QString& country);
    void print(const QList<eachCity>& list, bool cities);
    void setCompany(int city);

    bool showsCities_ = false;
    Pending sending_;
};
