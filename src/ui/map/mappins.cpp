#include "ui/map/mappins.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

/// How far beyond the view markers are made, so that a drag finds them ready.
constexpr qreal reach = 64;
constexpr qreal labelHeight = 28;
constexpr qreal labelPadding = 16;

} // namespace

void MapPins::setMarkers(const QVariantList& markers)
{
    markers_ = markers;
    place();
    emit markersChanged();
}

void MapPins::setTiles(MapTiles* tiles)
{
    if (tiles_ == tiles)
        return;
    if (tiles_)
        tiles_->disconnect(this);
    tiles_ = tiles;
    if (tiles_) {
        connect(tiles_, &MapTiles::zoomChanged, this, &MapPins::place);
        connect(tiles_, &MapTiles::moved, this, &MapPins::follow);
    }
    place();
    emit tilesChanged();
}

void MapPins::setFont(const QFont& font)
{
    if (font_ == font)
        return;
    font_ = font;
    place();
    emit fontChanged();
}

void MapPins::setTappable(bool tappable)
{
    if (tappable_ == tappable)
        return;
    tappable_ = tappable;
    place();
    emit tappableChanged();
}

bool MapPins::wanted(const Pin& pin) const
{
    const QRectF view = QRectF(tiles_->corner(), tiles_->size()).adjusted(-reach, -reach, reach, reach);
    return (pin.id > 0) == tappable_ && pin.bounds.intersects(view);
}

QList<qsizetype> MapPins::inView() const
{
    QList<qsizetype> shown;
    for (qsizetype at = 0; at < pins_.size(); ++at) {
        if (wanted(pins_[at]))
            shown.append(at);
    }
    return shown;
}

void MapPins::place()
{
    beginResetModel();
    pins_.clear();
    shown_.clear();
    if (tiles_) {
        for (const auto& marker : std::as_const(markers_)) {
            const auto fields = marker.toMap();
            const QString icon = fields.value("icon").toString();
            pins_.append({.pixel = MapTiles::pixelOf(fields.value("position").toPointF(), tiles_->zoom()),
                          .label = fields.value("label").toString(),
                          .size = fields.value("scale").toReal() * (icon.isEmpty() ? 36 : 100),
                          .icon = icon,
                          .id = fields.value("id").toInt()});
        }
        // Every disc is taken first; then each label in turn takes the first side that is still free.
        QList<QRectF> taken;
        for (auto& pin : pins_) {
            pin.bounds = QRectF(pin.pixel - QPointF(pin.size, pin.size) / 2, QSizeF(pin.size, pin.size));
            taken.append(pin.bounds);
        }
        const QFontMetricsF metrics(font_);
        for (auto& pin : pins_) {
            const qreal width = metrics.horizontalAdvance(pin.label) + labelPadding;
            const qreal gap = pin.size / 2 + 2;
            const std::array<QPointF, 4> sides{QPointF(-width / 2, gap), QPointF(-width / 2, -gap - labelHeight),
                                               QPointF(gap, -labelHeight / 2), QPointF(-gap - width, -labelHeight / 2)};
            for (const QPointF side : sides) {
                const QRectF box(pin.pixel + side, QSizeF(width, labelHeight));
                if (std::ranges::none_of(taken, [&](const QRectF& other) { return box.intersects(other); })) {
                    pin.labelPlace = side;
                    break;
                }
            }
            if (!pin.labelPlace && !pin.icon.isEmpty())
                pin.labelPlace = sides[0];
            // A label that shows on hovering or choosing lies below the disc.
            const QPointF corner = pin.labelPlace.value_or(sides[0]);
            const QRectF label(pin.pixel + corner, QSizeF(width, labelHeight));
            if (pin.labelPlace)
                taken.append(label);
            pin.bounds |= label;
        }
        shown_ = inView();
    }
    endResetModel();
}

void MapPins::follow()
{
    if (!tiles_ || pins_.isEmpty())
        return;
    const QList<qsizetype> wantedNow = inView();
    if (wantedNow == shown_)
        return;
    // A jump, as when a map is centred, changes most rows: made afresh at once, they cost far less than one by one.
    constexpr qsizetype fewChanges = 16;
    QList<qsizetype> kept;
    std::ranges::set_intersection(shown_, wantedNow, std::back_inserter(kept));
    if (shown_.size() + wantedNow.size() - 2 * kept.size() > fewChanges) {
        beginResetModel();
        shown_ = wantedNow;
        endResetModel();
        return;
    }
    // One pass over both in order: a row that left goes, a marker that came is put where its order puts it.
    int row = 0;
    for (qsizetype at = 0; at < pins_.size(); ++at) {
        const bool keep = std::ranges::binary_search(wantedNow, at);
        const bool there = row < shown_.size() && shown_[row] == at;
        if (keep && !there) {
            beginInsertRows({}, row, row);
            shown_.insert(row, at);
            endInsertRows();
        } else if (!keep && there) {
            beginRemoveRows({}, row, row);
            shown_.removeAt(row);
            endRemoveRows();
            continue;
        }
        if (keep)
            ++row;
    }
}

int MapPins::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant MapPins::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Pin& pin = pins_[shown_[index.row()]];
    switch (role) {
    case PixelRole:
        return pin.pixel;
    case LabelRole:
        return pin.label;
    case SizeRole:
        return pin.size;
    case IconRole:
        return pin.icon;
    case IdRole:
        return pin.id;
    case LabelPlaceRole:
        return pin.labelPlace ? QVariant(QVariantList{pin.labelPlace->x(), pin.labelPlace->y()})
                              : QVariant::fromValue(nullptr);
    default:
        return {};
    }
}

QHash<int, QByteArray> MapPins::roleNames() const
{
    return {{PixelRole, "pixel"},  {LabelRole, "label"}, {SizeRole, "size"},
            {IconRole, "pinIcon"}, {IdRole, "markerId"}, {LabelPlaceRole, "place"}};
}
