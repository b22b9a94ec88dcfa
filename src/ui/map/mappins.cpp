#include "ui/map/mappins.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <algorithm>

namespace {

/// How far beyond the view targets are made, so that a drag finds them ready.
constexpr qreal reach = 64;
constexpr qreal labelHeight = 28;
constexpr qreal labelPadding = 16;
/// A disc this small has its name beside it without a plate.
constexpr qreal smallDisc = 16;

/// The faces in view, by the index of their pin, each an image over a texture of its own; it owns those that are not
/// its children at the moment. A transform that moves nothing, as the tiles' layer is.
class FaceLayer : public QSGTransformNode {
public:
    struct Shown {
        QSGImageNode* node = nullptr;
        QSGTexture* texture = nullptr;
        qint64 image = 0;
    };

    ~FaceLayer() override
    {
        removeAllChildNodes();
        for (const Shown& face : std::as_const(shown)) {
            delete face.node;
            delete face.texture;
        }
    }

    QHash<qsizetype, Shown> shown;
};

} // namespace

/// The markers that can be tapped and lie in or near the view, as rows that come and go as the map moves.
class MapTargets : public QAbstractListModel {
public:
    enum Role { PixelRole = Qt::UserRole, LabelRole, SizeRole, IconRole, IdRole };

    explicit MapTargets(MapPins* pins) : QAbstractListModel(pins), pins_(pins) {}

    /// Shows these pins, by index, in order: a few changes row by row, a jump all at once.
    void show(const QList<qsizetype>& wanted, bool afresh)
    {
        if (!afresh && wanted == shown_)
            return;
        // A jump, as when a map is centred, changes most rows: made afresh at once, they cost far less than one by
        // one.
        constexpr qsizetype fewChanges = 16;
        QList<qsizetype> kept;
        std::ranges::set_intersection(shown_, wanted, std::back_inserter(kept));
        if (afresh || shown_.size() + wanted.size() - 2 * kept.size() > fewChanges) {
            beginResetModel();
            shown_ = wanted;
            endResetModel();
            return;
        }
        // One pass over both in order: a row that left goes, a marker that came is put where its order puts it.
        int row = 0;
        for (qsizetype at = 0; at < pins_->pins_.size(); ++at) {
            const bool keep = std::ranges::binary_search(wanted, at);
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

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(shown_.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const auto& pin = pins_->pins_[shown_[index.row()]];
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
        default:
            return {};
        }
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return {{PixelRole, "pixel"},
                {LabelRole, "label"},
                {SizeRole, "size"},
                {IconRole, "pinIcon"},
                {IdRole, "markerId"}};
    }

private:
    MapPins* pins_;
    QList<qsizetype> shown_;
};

MapPins::MapPins(QQuickItem* parent) : QQuickItem(parent), targets_(new MapTargets(this))
{
    setFlag(ItemHasContents);
    connect(this, &MapPins::looksChanged, this, [this] {
        if (isComponentComplete()) {
            read();
            place();
        }
    });
}

QAbstractListModel* MapPins::targets() const
{
    return targets_;
}

void MapPins::componentComplete()
{
    QQuickItem::componentComplete();
    read();
    place();
}

void MapPins::setMarkers(const QVariantList& markers)
{
    // A screen sets them again on every redraw: placing them afresh would drop the focus and the pointer's marker.
    if (markers == markers_)
        return;
    markers_ = markers;
    if (isComponentComplete()) {
        read();
        place();
    }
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
    if (isComponentComplete())
        place();
    emit tilesChanged();
}

void MapPins::setSelected(int id)
{
    if (std::exchange(selected_, id) == id)
        return;
    update();
    emit selectedChanged();
}

void MapPins::setHovered(int id)
{
    if (std::exchange(hovered_, id) == id)
        return;
    update();
    emit hoveredChanged();
}

void MapPins::read()
{
    pins_.clear();
    const QFontMetricsF metrics(font_);
    for (const auto& marker : std::as_const(markers_)) {
        const auto fields = marker.toMap();
        Pin pin{.position = fields.value("position").toPointF(),
                .label = fields.value("label").toString(),
                .scale = fields.value("scale").toReal(),
                .icon = fields.value("icon").toString(),
                .id = fields.value("id").toInt()};
        pin.size = pin.scale * (pin.icon.isEmpty() ? 36 : 100);
        pin.labelWidth = std::ceil(metrics.horizontalAdvance(pin.label)) + labelPadding;
        pins_.append(pin);
    }
}

void MapPins::place()
{
    faces_.clear();
    if (!tiles_)
        return;
    // Every disc is taken first; then each label in turn takes the first side that is still free.
    QList<QRectF> taken;
    for (auto& pin : pins_) {
        pin.pixel = MapTiles::pixelOf(pin.position, tiles_->zoom());
        pin.bounds = QRectF(pin.pixel - QPointF(pin.size, pin.size) / 2, QSizeF(pin.size, pin.size));
        taken.append(pin.bounds);
    }
    for (auto& pin : pins_) {
        const qreal width = pin.labelWidth;
        const qreal gap = pin.size / 2 + 2;
        const std::array<QPointF, 4> sides{QPointF(-width / 2, gap), QPointF(-width / 2, -gap - labelHeight),
                                           QPointF(gap, -labelHeight / 2), QPointF(-gap - width, -labelHeight / 2)};
        pin.labelBelow = sides[0];
        pin.labelPlace.reset();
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
        const QRectF label(pin.pixel + pin.labelPlace.value_or(sides[0]), QSizeF(width, labelHeight));
        if (pin.labelPlace)
            taken.append(label);
        pin.bounds |= label;
    }
    // The targets are made afresh, and none is under the pointer until it moves.
    setHovered(0);
    targets_->show(inView(true, reach), true);
    update();
}

void MapPins::follow()
{
    if (!tiles_ || pins_.isEmpty())
        return;
    const QList<qsizetype> near = inView(true, reach);
    targets_->show(near, false);
    if (hovered_ && std::ranges::none_of(near, [this](qsizetype at) { return pins_[at].id == hovered_; }))
        setHovered(0);
    update();
}

QList<qsizetype> MapPins::inView(bool tappableOnly, qreal reach) const
{
    const QRectF view = QRectF(tiles_->corner(), tiles_->size()).adjusted(-reach, -reach, reach, reach);
    QList<qsizetype> shown;
    for (qsizetype at = 0; at < pins_.size(); ++at) {
        const Pin& pin = pins_[at];
        if ((pin.id > 0 || !tappableOnly) && pin.bounds.intersects(view))
            shown.append(at);
    }
    return shown;
}

bool MapPins::isSelected(const Pin& pin) const
{
    return pin.id > 0 && pin.id == selected_;
}

bool MapPins::isHovered(const Pin& pin) const
{
    return pin.id > 0 && pin.id == hovered_;
}

bool MapPins::prominent(const Pin& pin) const
{
    return isSelected(pin) || !pin.icon.isEmpty();
}

bool MapPins::labelled(const Pin& pin) const
{
    return pin.labelPlace || isSelected(pin) || isHovered(pin);
}

MapPins::Face MapPins::draw(const Pin& pin, qreal pixelRatio) const
{
    const bool standsOut = prominent(pin);
    const qreal radius = pin.size / 2;
    const QRectF disc(0, 0, pin.size, pin.size);
    QRectF label;
    if (labelled(pin)) {
        const QPointF place = pin.labelPlace.value_or(pin.labelBelow);
        label = QRectF(std::round(radius + place.x()), std::round(radius + place.y()), pin.labelWidth, labelHeight);
    }
    const QRect area = (disc | label).toAlignedRect();

    Face face{.image = QImage((QSizeF(area.size()) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied),
              .offset = area.topLeft(),
              .hovered = isHovered(pin),
              .selected = isSelected(pin)};
    face.image.setDevicePixelRatio(pixelRatio);
    face.image.fill(Qt::transparent);
    QPainter painter(&face.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.setPen(Qt::NoPen);

    // The border lies inside the disc.
    const qreal border = std::min(4.0, pin.size / 6);
    painter.setBrush(standsOut ? ink_ : plate_);
    painter.drawEllipse(disc);
    painter.setBrush(standsOut ? prominent_ : pin.id > 0 ? tappable_ : plain_);
    painter.drawEllipse(disc.adjusted(border, border, -border, -border));
    if (!pin.icon.isEmpty()) {
        QFont glyphs(iconFamily_);
        glyphs.setPixelSize(std::max(1, qRound(pin.size * 0.58)));
        glyphs.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(glyphs);
        painter.setPen(ink_);
        painter.drawText(disc, Qt::AlignCenter, pin.icon);
    }

    if (!label.isNull()) {
        const bool small = pin.size <= smallDisc;
        if (standsOut || !small) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(standsOut ? ink_ : plate_);
            painter.drawRoundedRect(label, labelHeight / 2, labelHeight / 2);
        }
        painter.setFont(font_);
        painter.setPen(standsOut ? plate_ : small ? plain_ : ink_);
        painter.drawText(label, Qt::AlignCenter, pin.label);
    }
    return face;
}

QSGNode* MapPins::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    auto* layer = old ? static_cast<FaceLayer*>(old) : new FaceLayer;
    layer->removeAllChildNodes();
    const QList<qsizetype> shown = tiles_ ? inView(false, 0) : QList<qsizetype>();
    for (auto it = layer->shown.begin(); it != layer->shown.end();) {
        if (std::ranges::binary_search(shown, it.key())) {
            ++it;
            continue;
        }
        delete it->node;
        delete it->texture;
        it = layer->shown.erase(it);
    }
    if (shown.isEmpty())
        return layer;

    const qreal pixelRatio = window()->effectiveDevicePixelRatio();
    const QPointF corner = tiles_->corner();
    // Chosen and iconed markers lie over the one under the pointer, which lies over the rest.
    const auto level = [this](const Pin& pin) { return prominent(pin) ? 2 : isHovered(pin) ? 1 : 0; };
    for (int above = 0; above < 3; ++above) {
        for (const qsizetype at : shown) {
            const Pin& pin = pins_[at];
            if (level(pin) != above)
                continue;
            Face& face = faces_[at];
            if (face.image.isNull() || face.hovered != isHovered(pin) || face.selected != isSelected(pin) ||
                face.image.devicePixelRatio() != pixelRatio)
                face = draw(pin, pixelRatio);
            auto& made = layer->shown[at];
            if (!made.node)
                made.node = window()->createImageNode();
            if (made.image != face.image.cacheKey()) {
                delete made.texture;
                made.texture = window()->createTextureFromImage(face.image);
                made.image = face.image.cacheKey();
                made.node->setTexture(made.texture);
            }
            const QPointF disc(std::round(pin.pixel.x() - pin.size / 2), std::round(pin.pixel.y() - pin.size / 2));
            made.node->setRect(QRectF(disc - corner + face.offset, QSizeF(face.image.size()) / pixelRatio));
            layer->appendChildNode(made.node);
        }
    }
    // Those far out of sight are drawn again if they come back.
    if (faces_.size() > 2 * shown.size() + 64) {
        for (auto it = faces_.begin(); it != faces_.end();)
            it = std::ranges::binary_search(shown, it.key()) ? std::next(it) : faces_.erase(it);
    }
    return layer;
}
