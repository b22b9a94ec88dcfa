#pragma once

#include "core/records/catalogue.h"

#include <QPointF>
#include <QVariantMap>

/// A city's longitude and latitude; nothing for a city that is unknown or has no readable ones.
std::optional<QPointF> positionOf(const City& city);

/// An entry of a MapView's `markers`. Only one with an `id` can be tapped.
QVariantMap marker(QPointF position, const QString& label, double scale, const QString& icon = {}, int id = 0);
