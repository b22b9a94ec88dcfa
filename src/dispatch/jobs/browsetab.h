#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "dispatch/jobs/jobview.h"

/// A country, or with a `city` one of its cities.
struct eachInfoCity {
    ROW(eachInfoCity)
    FIELD(QString, name)
    FIELD(QString, country)
    FIELD(int, city)
};

/// The jobs of any city, found by country, to look at without a truck.
class dispatcher_transports : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(DispatcherTransports)

public:
    ROWS(eachInfoCity, locations);
    ROWS(jobView, cargos);
    /// The country whose cities are listed; empty while the countries are.
    SHOWN(QString, country)
    {
        return country_;
    }
    SHOWN(int, selectedCity)
    {
        return selectedCity_;
    }
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }

    Q_INVOKABLE void printAllCountries();
    Q_INVOKABLE void printCities(const QString& country);
    Q_INVOKABLE void select(int city);

private:
    void start() override { printAllCountries(); }
    void printLocations(const QString& country, const QList<eachInfoCity>& rows);
    void printTransports(const Reply& response);
    void clearTransports();

    QString country_;
    int selectedCity_ = 0;
    Pending loading_;
};
