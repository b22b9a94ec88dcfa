#pragma once

#include "core/screens/screen.h"

#include <QPointF>

/// Where the player has moved the base to, and how far it is zoomed.
class PanAndZoom : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The window's width over its height.
    STATE(double, aspect)
    = 16. / 9;
    /// The ground's scale, 1 when zoomed out, and its offset on the canvas.
    SHOWN(double, scale)
    {
        return imageWidth / widestZoom;
    }
    SHOWN(QPointF, offset);

    /// Takes canvas units.
    Q_INVOKABLE void moveMap(QPointF move);
    Q_INVOKABLE void wheel(int angleDelta);
    /// Takes by how many pixels the fingers have moved apart.
    Q_INVOKABLE void pinch(double spread);

private:
    static constexpr double widestZoom = 0.7;
    static constexpr double closestZoom = 1.4;

    void draw() override;
    bool narrow() const { return aspect <= 1.5; }
    void zoomMap(double value, double zoomSpeed);

    double imageWidth = widestZoom;
    double mapX = 0;
    double mapY = 0;
};
