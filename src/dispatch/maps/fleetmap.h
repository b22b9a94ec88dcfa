#pragma once

#include "core/screens/screen.h"
#include "dispatch/trucks/truckview.h"

#include <QPointF>

/// Where the long-haul trucks are on the road. The rows are drawn once, as the map opens.
class dispatcher_map : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(DispatcherMap)

public:
    ROWS(truckView, rows);
    SHOWN(int, selectedTruck)
    {
        return selectedTruck_;
    }
    SHOWN(QPointF, home);

    Q_INVOKABLE void click(int truck);
    /// The truck's marker, if one is selected, and the names of the cities by which to find one's way.
    Q_INVOKABLE QVariantList markers() const;

signals:
    void legChosen(QPointF from, QPointF to, QPointF centre, int zoom);

private:
    void start() override;

    int selectedTruck_ = 0;
    QVariantList legMarkers_;
    QList<int> legCities_;
};
