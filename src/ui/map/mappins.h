#pragma once

#include "ui/map/maptiles.h"

#include <QAbstractListModel>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

class MapTargets;

/// The markers of a map, drawn over its ground: a disc, the name beside it and an icon in some. A map holds hundreds
/// and shows a hundred at once, so each is drawn once into an image of its own, which a move only moves, and only
/// those that can be tapped have an item: `targets` holds them, for a Repeater, while they lie in the view or near
/// it, in the order of the markers.
///
/// A marker is {position, label, scale, icon, id}; its disc is `scale` times 36 pixels, or 100 with an icon. One with
/// an id can be tapped. Where labels crowd, the earlier marker keeps its label and the later one goes without, unless
/// it has an icon; a hovered or chosen one shows its label below the disc all the same.
class MapPins : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList markers READ markers WRITE setMarkers NOTIFY markersChanged)
    Q_PROPERTY(MapTiles* tiles READ tiles WRITE setTiles NOTIFY tilesChanged)
    Q_PROPERTY(QAbstractListModel* targets READ targets CONSTANT)
    /// The id of the chosen marker and that of the one under the pointer, or 0.
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(int hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    /// The labels' font, and the family of the icons, which are ligatures.
    Q_PROPERTY(QFont font MEMBER font_ NOTIFY looksChanged)
    Q_PROPERTY(QString iconFamily MEMBER iconFamily_ NOTIFY looksChanged)
    /// A chosen marker, or one with an icon, is `prominent`; the others are `tappable` or `plain`. The labels are
    /// `ink` on `plate`, or `plate` on `ink` beside a prominent disc; beside a small disc, `plain` without a plate.
    Q_PROPERTY(QColor ink MEMBER ink_ NOTIFY looksChanged)
    Q_PROPERTY(QColor plate MEMBER plate_ NOTIFY looksChanged)
    Q_PROPERTY(QColor prominent MEMBER prominent_ NOTIFY looksChanged)
    Q_PROPERTY(QColor tappable MEMBER tappable_ NOTIFY looksChanged)
    Q_PROPERTY(QColor plain MEMBER plain_ NOTIFY looksChanged)

public:
    explicit MapPins(QQuickItem* parent = nullptr);

    QVariantList markers() const { return markers_; }
    void setMarkers(const QVariantList& markers);
    MapTiles* tiles() const { return tiles_; }
    void setTiles(MapTiles* tiles);
    QAbstractListModel* targets() const;
    int selected() const { return selected_; }
    void setSelected(int id);
    int hovered() const { return hovered_; }
    void setHovered(int id);

signals:
    void markersChanged();
    void tilesChanged();
    void selectedChanged();
    void hoveredChanged();
    void looksChanged();

private:
    friend class MapTargets;

    struct Pin {
        QPointF position;
        QString label;
        qreal scale = 0;
        QString icon;
        int id = 0;
        /// At the map's zoom.
        QPointF pixel;
        qreal size = 0;
        qreal labelWidth = 0;
        /// From the disc's centre; empty where there is no room.
        std::optional<QPointF> labelPlace;
        /// Where the label goes when it shows without a place of its own: below the disc.
        QPointF labelBelow;
        /// What the disc and its label cover.
        QRectF bounds;
    };

    /// A marker as drawn, from the top left corner of its disc, with whether it was hovered and chosen.
    struct Face {
        QImage image;
        QPoint offset;
        bool hovered = false;
        bool selected = false;
    };

    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    /// Reads the markers, and their labels' widths in the font.
    void read();
    /// Places every marker and its label at the map's zoom, and shows those in view.
    void place();
    /// Keeps the targets to those near the view, and draws what is in it.
    void follow();
    bool isSelected(const Pin& pin) const;
    bool isHovered(const Pin& pin) const;
    bool prominent(const Pin& pin) const;
    bool labelled(const Pin& pin) const;
    /// Draws the marker as it is now.
    Face draw(const Pin& pin, qreal pixelRatio) const;
    /// The pins that lie in or near the view, in order; only those with an id, or all of them.
    QList<qsizetype> inView(bool tappableOnly, qreal reach) const;

    QVariantList markers_;
    QPointer<MapTiles> tiles_;
    MapTargets* targets_;
    int selected_ = 0;
    int hovered_ = 0;
    QFont font_;
    QString iconFamily_;
    QColor ink_, plate_, prominent_, tappable_, plain_;
    QList<Pin> pins_;
    /// By index into pins_.
    QHash<qsizetype, Face> faces_;
};
