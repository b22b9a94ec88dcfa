#pragma once

#include "core/screens/screen.h"
#include "dispatch/selection.h"

#include <QPointF>

/// The map on which the player picks where to send the selected trucks.
class WorldMap : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the map once the cities within reach are known. For the origin of the last time they already are.
    static void openMap(int currentCity, const TruckIds& selectedTruck);

    SHOWN(QPointF, origin);
    Q_PROPERTY(QVariantList markers READ markers CONSTANT)
    QVariantList markers() const;
    /// The ends of the line to the city that was tapped; empty until one is.
    SHOWN(QVariantList, line)
    {
        return line_;
    }
    /// 0 for none.
    SHOWN(int, selectedCity);
    SHOWN(QString, fromCity);
    SHOWN(QString, toCity);
    SHOWN(QString, distance);

    Q_INVOKABLE void chooseDestination(int city);
    Q_INVOKABLE void startRoute();

private:
    QVariantList line_;
};
