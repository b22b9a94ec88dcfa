/*
 * Turns the coordinate texts of a city into a point with longitude as x and latitude as y, and
 * packs a marker's properties under fixed keys.
 */
#include "dispatch/maps/markers.h"

std::optional<QPointF> positionOf(const City& city)
{
    bool hasLongitude = false, hasLatitude = false;
    const QPointF position(city.long_geo.toDouble(&hasLongitude), city.lat_geo.toDouble(&hasLatitude));
    return hasLongitude && hasLatitude ? std::optional(position) : std::nullopt;
}

QVariantMap marker(QPointF position, const QString& label, double scale, const QString& icon, int id)
{
    return {{"position", position}, {"label", label}, {"scale", scale}, {"icon", icon}, {"id", id}};
}
