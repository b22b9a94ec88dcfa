#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "staff/workshop/workshoprules.h"

struct workshopTruck {
    ROW(workshopTruck)
    FIELD(int, id)
    FIELD(QString, name)
    FIELD(QString, nameAndYear)
    FIELD(QString, plate)
    FIELD(int, model)
    FIELD(QString, paint)
    FIELD(int, rating)
    FIELD(bool, busy)
    FIELD(QString, countdown)
    FIELD(QString, reason)
    // Why the truck is listed, as it was when the list was built.
    FIELD(bool, home)
    FIELD(bool, serviceNeeded)
    FIELD(QString, mention)
};

/// The trucks that need the workshop, and the details of one of them.
class service_trucks : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(ServiceTrucks)

public:
    /// They come in pairs, and one of each pair is always on.
    enum Filter { Home, Away, Repairs, Revision };
    Q_ENUM(Filter)

    ROWS(workshopTruck, rows);
    ROWS(workshopPart, parts);
    SHOWN(QList<bool>, filters)
    {
        return filters_;
    }
    /// The truck whose details are shown; its id is 0 while the list is.
    SHOWN(workshopTruck, details);
    SHOWN(bool, skipping)
    {
        return bool(skipping_);
    }

    Q_INVOKABLE void applyChanges(int filter);
    Q_INVOKABLE void printTruckDetails(int id);
    Q_INVOKABLE void closeDetails() { printTruckDetails(0); }
    Q_INVOKABLE void askFullRepair();
    Q_INVOKABLE void skipTimeAsk();

private:
    void start() override;
    void draw() override;
    void openTrucksTab();
    void skipTimeProceed(int id);

    QList<bool> filters_{true, false, true, false};
    /// Work on a truck does not take it off the list: that lasts until a filter changes.
    QList<workshopTruck> listed_;
    int selected_ = 0;
    Pending skipping_;
};
