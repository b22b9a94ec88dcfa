#pragma once

#include "core/screens/screen.h"

#include <QColor>
#include <QPointF>

/// A building's marker on the base.
struct eachBuilding {
    ROW(eachBuilding)
    FIELD(int, buildingType)
    FIELD(QString, key)
    FIELD(QPointF, corner) ///< Of its picture, on the ground's.
    FIELD(QString, image)
    FIELD(bool, built)
    FIELD(QString, name)
    FIELD(QString, level)
    FIELD(QString, icon)
    FIELD(QColor, colour)
};

/// The company's premises, the home view of the game.
class CompanyBase : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    ROWS(eachBuilding, markers);

    Q_INVOKABLE void open(int type);

private:
    void start() override;
    void draw() override;
};
