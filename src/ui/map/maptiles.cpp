#include "ui/map/maptiles.h"

#include <QFile>
#include <QPainter>
#include <QtMath>
#include <array>

namespace {

constexpr int leastZoom = 4;
constexpr int mostZoom = 9;
constexpr int tileSize = 512;
constexpr int keptTiles = 36;

constexpr QRgb sea = 0xFF8FD0EE;
constexpr QRgb border = 0xFF5E8F5A;
constexpr std::array<QRgb, 5> shades{0xFFB4DC8C, 0xFFD9E8A4, 0xFFF3E6B8, 0xFF9FD49A, 0xFFC9E6B4};

struct Outline {
    QPolygonF ring;
    QRectF bounds;
    QRgb shade;
};

double worldSize(int zoom)
{
    return 256 << zoom;
}

QPointF mercator(QPointF position)
{
    const double latitude = qDegreesToRadians(std::clamp(position.y(), -85.0, 85.0));
    return {position.x() / 360 + 0.5, 0.5 - std::asinh(std::tan(latitude)) / (2 * M_PI)};
}

Outline readOutline(const QByteArray& line)
{
    const auto numbers = line.trimmed().split(' ');
    QPolygonF ring;
    QPoint hundredths;
    for (qsizetype at = 1; at + 1 < numbers.size(); at += 2) {
        hundredths += {numbers[at].toInt(), numbers[at + 1].toInt()};
        ring.append(mercator(QPointF(hundredths) / 100));
    }
    // A ring that crosses 180 degrees belongs to the side on which most of it lies.
    ring.translate(-std::floor(ring.boundingRect().center().x()), 0);
    return {ring, ring.boundingRect(), shades.at(numbers.first().toUInt())};
}

/// Read when the first tile is drawn.
const QList<Outline>& outlines()
{
    static const QList<Outline> all = [] {
        QList<Outline> read;
        QFile file(":/map/outlines.txt");
        for (file.open(QFile::ReadOnly); !file.atEnd();)
            read.append(readOutline(file.readLine()));
        return read;
    }();
    return all;
}

QImage drawTile(int column, int row, int zoom)
{
    const double side = tileSize / worldSize(zoom);
    const QRectF area(column * side, row * side, side, side);
    QImage image(tileSize, tileSize, QImage::Format_RGB32);
    image.fill(sea);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(worldSize(zoom), worldSize(zoom));
    painter.translate(-area.topLeft());
    // A hairline: any wider pen is many times slower.
    painter.setPen(QPen(QColor(border), 0));
    for (const auto& [ring, bounds, shade] : outlines()) {
        if (bounds.intersects(area)) {
            painter.setBrush(QColor(shade));
            painter.drawPolygon(ring);
        }
    }
    return image;
}

} // namespace

MapTiles::MapTiles(QQuickItem* parent) : QQuickPaintedItem(parent), tiles_(keptTiles)
{
    setOpaquePainting(true);
}

QPointF MapTiles::corner() const
{
    return (centre_ * worldSize(zoom_) - boundingRect().center()).toPoint();
}

QPointF MapTiles::pixelOf(QPointF position, int zoom)
{
    return mercator(position) * worldSize(zoom);
}

void MapTiles::centreOn(QPointF position, int zoom)
{
    look(mercator(position), std::clamp(zoom, leastZoom, mostZoom));
}

void MapTiles::panBy(qreal x, qreal y)
{
    look(centre_ - QPointF(x, y) / worldSize(zoom_), zoom_);
}

void MapTiles::zoomBy(int steps, QPointF point)
{
    const int zoom = std::clamp(zoom_ + steps, leastZoom, mostZoom);
    const QPointF offset = point - boundingRect().center();
    look(centre_ + offset / worldSize(zoom_) - offset / worldSize(zoom), zoom);
}

void MapTiles::look(QPointF centre, int zoom)
{
    // Far enough for every inhabited coast, and no further.
    centre_ = {std::clamp(centre.x(), 0.05, 0.95), std::clamp(centre.y(), 0.2, 0.7)};
    if (std::exchange(zoom_, zoom) != zoom)
        emit zoomChanged();
    emit moved();
    update();
}

void MapTiles::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickPaintedItem::geometryChange(now, before);
    emit moved();
}

QImage MapTiles::tile(int column, int row)
{
    const quint64 key = quint64(zoom_) << 32 | quint64(quint16(column)) << 16 | quint16(row);
    if (!tiles_.contains(key))
        tiles_.insert(key, new QImage(drawTile(column, row, zoom_)));
    return *tiles_[key];
}

void MapTiles::paint(QPainter* painter)
{
    const QRectF view(corner(), size());
    for (int row = qFloor(view.top() / tileSize); row * tileSize < view.bottom(); ++row) {
        for (int column = qFloor(view.left() / tileSize); column * tileSize < view.right(); ++column)
            painter->drawImage(QPointF(column, row) * tileSize - view.topLeft(), tile(column, row));
    }
}
