#include "ui/map/maptiles.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <QSet>
#include <QThreadPool>
#include <QtMath>
#include <array>
#include <charconv>
#include <ranges>
#include <thread>

namespace {

constexpr int leastZoom = 4;
constexpr int mostZoom = 9;
constexpr int tileSize = 512;
/// Those in view and a ring around them, on a window of the usual size; a larger one keeps more.
constexpr qsizetype keptTiles = 24;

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

/// A line holds the shade, then the first point and the steps to each next one, in hundredths of a degree.
Outline readOutline(std::string_view line)
{
    std::vector<int> numbers;
    for (const char *at = line.data(), *end = at + line.size(); at < end;) {
        int number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc())
            numbers.push_back(number);
        at = next + 1;
    }
    QPolygonF ring;
    QPoint hundredths;
    for (size_t at = 1; at + 1 < numbers.size(); at += 2) {
        hundredths += {numbers[at], numbers[at + 1]};
        ring.append(mercator(QPointF(hundredths) / 100));
    }
    // A ring that crosses 180 degrees belongs to the side on which most of it lies.
    ring.translate(-std::floor(ring.boundingRect().center().x()), 0);
    return {ring, ring.boundingRect(), shades.at(numbers.empty() ? 0 : size_t(numbers.front()) % shades.size())};
}

/// Read when the first tile is drawn.
const QList<Outline>& outlines()
{
    static const QList<Outline> all = [] {
        QList<Outline> read;
        QFile file(":/map/outlines.txt");
        file.open(QFile::ReadOnly);
        const QByteArray text = file.readAll();
        for (const auto line : std::string_view(text.constData(), size_t(text.size())) | std::views::split('\n')) {
            if (!line.empty())
                read.append(readOutline(std::string_view(line.begin(), line.end())));
        }
        return read;
    }();
    return all;
}

QImage drawTile(int column, int row, int zoom)
{
    const double side = tileSize / worldSize(zoom);
    const QRectF area(column * side, row * side, side, side);
    // The shades are flat, so half the bytes of full colour lose nothing that shows.
    QImage image(tileSize, tileSize, QImage::Format_RGB16);
    image.fill(QColor(sea));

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

/// Shared by every map, so that one that opens over the same ground as the last finds it drawn. Maps are drawn on the
/// one thread that renders the window.
QCache<quint64, QImage>& drawnTiles()
{
    static QCache<quint64, QImage> tiles(keptTiles);
    return tiles;
}

quint64 keyOf(QPoint tile, int zoom)
{
    return quint64(zoom) << 32 | quint64(quint16(tile.x())) << 16 | quint16(tile.y());
}

/// The tiles in view, by key, each an image over a texture of its own. It is a transform that moves nothing: the
/// software renderer places nodes that are added later to a plain node as though it stood in the window's corner.
class TileLayer : public QSGTransformNode {
public:
    struct Shown {
        QSGImageNode* node = nullptr;
        QSGTexture* texture = nullptr;
    };

    ~TileLayer() override
    {
        for (const Shown& tile : std::as_const(shown))
            delete tile.texture;
    }

    QHash<quint64, Shown> shown;
};

} // namespace

void MapTiles::readAhead()
{
    QThreadPool::globalInstance()->start([] { outlines(); });
}

MapTiles::MapTiles(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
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
    QQuickItem::geometryChange(now, before);
    emit moved();
    update();
}

QSGNode* MapTiles::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    auto* layer = old ? static_cast<TileLayer*>(old) : new TileLayer;
    const QRectF view(corner(), size());
    QList<QPoint> wanted;
    for (int row = qFloor(view.top() / tileSize); row * tileSize < view.bottom(); ++row) {
        for (int column = qFloor(view.left() / tileSize); column * tileSize < view.right(); ++column)
            wanted.append({column, row});
    }

    auto& tiles = drawnTiles();
    tiles.setMaxCost(std::max(keptTiles, wanted.size() * 3 / 2));
    // Those that are new are drawn side by side, as a new map shows a dozen at once; looking up the others keeps them
    // from being the ones that make room.
    QList<QPoint> missing;
    std::ranges::copy_if(wanted, std::back_inserter(missing),
                         [&](QPoint tile) { return !tiles.object(keyOf(tile, zoom_)); });
    std::vector<QImage> drawn(size_t(missing.size()));
    {
        std::vector<std::jthread> painters;
        for (size_t i = 1; i < drawn.size(); ++i)
            painters.emplace_back([&, i, zoom = zoom_] { drawn[i] = drawTile(missing[i].x(), missing[i].y(), zoom); });
        if (!drawn.empty())
            drawn[0] = drawTile(missing[0].x(), missing[0].y(), zoom_);
    }
    for (size_t i = 0; i < drawn.size(); ++i)
        tiles.insert(keyOf(missing[i], zoom_), new QImage(std::move(drawn[i])));

    // Those that left the view go; those that came get a texture.
    QSet<quint64> keys;
    for (const QPoint tile : std::as_const(wanted))
        keys.insert(keyOf(tile, zoom_));
    for (auto it = layer->shown.begin(); it != layer->shown.end();) {
        if (keys.contains(it.key())) {
            ++it;
            continue;
        }
        layer->removeChildNode(it->node);
        delete it->node;
        delete it->texture;
        it = layer->shown.erase(it);
    }
    for (const QPoint tile : std::as_const(wanted)) {
        const quint64 key = keyOf(tile, zoom_);
        auto found = layer->shown.find(key);
        if (found == layer->shown.end()) {
            // The cache holds more than a view, so a tile that is wanted has just been found or drawn.
            const QImage* image = tiles.object(key);
            if (!image)
                continue;
            TileLayer::Shown made{.node = window()->createImageNode(),
                                  .texture = window()->createTextureFromImage(*image)};
            made.node->setTexture(made.texture);
            layer->appendChildNode(made.node);
            found = layer->shown.insert(key, made);
        }
        found->node->setRect(QRectF(QPointF(tile) * tileSize - view.topLeft(), QSizeF(tileSize, tileSize)));
    }
    return layer;
}
