#include "buildings/base/panandzoom.h"

#include "core/session/user.h"

namespace {

constexpr double mouseZoomSpeed = 0.5;
constexpr double touchZoomSpeed = 0.005;

// The bounds are measured on a picture whose halves are 2048 by 1251; this takes them to the canvas.
constexpr QSizeF halfPicture(2048, 1251);
constexpr double canvasUnit = 1100 / (halfPicture.width() * 0.7);

/// The tutorial points at buildings, so they hold still until it is over.
bool heldStill()
{
    return User::exists && User::me.tutorial == 0;
}

} // namespace

QPointF PanAndZoom::offset() const
{
    return QPointF(mapX, mapY) * canvasUnit;
}

void PanAndZoom::moveMap(QPointF move)
{
    if (heldStill())
        return;
    // Only a move brings the base back within the bounds: zooming out near an edge leaves it where it was.
    const QSizeF reach = halfPicture * (imageWidth - widestZoom) + QSizeF(15, 150);
    mapX = std::clamp(mapX + move.x() / canvasUnit, -reach.width(), reach.width());
    mapY = std::clamp(mapY + move.y() / canvasUnit, -reach.height(), reach.height());
    refresh();
}

void PanAndZoom::wheel(int angleDelta)
{
    // A notch of the wheel is 120, and counts as a tenth.
    zoomMap(-angleDelta / 1200., mouseZoomSpeed);
}

void PanAndZoom::pinch(double spread)
{
    zoomMap(-spread, touchZoomSpeed);
}

void PanAndZoom::zoomMap(double value, double zoomSpeed)
{
    if (heldStill())
        return;
    imageWidth = std::clamp(imageWidth - value * zoomSpeed, widestZoom, closestZoom);
    refresh();
}

void PanAndZoom::draw()
{
    // A narrow window shows the whole base, and parks it.
    if (narrow()) {
        imageWidth = widestZoom;
        mapX = mapY = 0;
    }
}
