#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A truck's paint as its record keeps it: "alpha|red|green|blue", each from 0 to 1, with a decimal
// point in every locale.
namespace Paint {

// Nothing for a truck that was never painted, and for a text that cannot be read.
std::optional<QColor> read(const QString& text);

QString write(const QColor& colour);

} // namespace Paint
