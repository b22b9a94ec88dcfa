#pragma once

#include "ui/map/maptiles.h"

#include <QAbstractListModel>
#include <QFont>
#include <QPointer>
#include <QQmlEngine>

/// The markers of a map that lie in its view or near it, for a Repeater: a map holds hundreds, and one that opens
/// should make only those that can be seen. Rows come and go as the map moves, in the order of the markers.
///
/// A marker is {position, label, scale, icon, id}; its disc is `scale` times 36 pixels, or 100 with an icon. Where
/// labels crowd, the earlier marker keeps its label and the later one goes without, unless it has an icon.
class MapPins : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList markers READ markers WRITE setMarkers NOTIFY markersChanged)
    Q_PROPERTY(MapTiles* tiles READ tiles WRITE setTiles NOTIFY tilesChanged)
    /// The labels' font, for their widths.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    /// Whether it holds the markers with an id, which can be tapped, or the others. Labels are placed among all.
    Q_PROPERTY(bool tappable READ tappable WRITE setTappable NOTIFY tappableChanged)

public:
    enum Role { PixelRole = Qt::UserRole, LabelRole, SizeRole, IconRole, IdRole, LabelPlaceRole };

    explicit MapPins(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    QVariantList markers() const { return markers_; }
    void setMarkers(const QVariantList& markers);
    MapTiles* tiles() const { return tiles_; }
    void setTiles(MapTiles* tiles);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    bool tappable() const { return tappable_; }
    void setTappable(bool tappable);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void markersChanged();
    void tilesChanged();
    void fontChanged();
    void tappableChanged();

private:
    struct Pin {
        QPointF pixel;
        QString label;
        qreal size = 0;
        QString icon;
        int id = 0;
        /// From the disc's centre; empty where there is no room.
        std::optional<QPointF> labelPlace;
        /// What the disc and its label cover.
        QRectF bounds;
    };

    /// Places every marker and its label at the map's zoom, and shows those in view.
    void place();
    /// Adds the rows that came into view and removes those that left it.
    void follow();
    /// Whether a marker is one of this model's and lies in or near the view.
    bool wanted(const Pin& pin) const;
    /// The indexes of those markers, in order.
    QList<qsizetype> inView() const;

    QVariantList markers_;
    QPointer<MapTiles> tiles_;
    QFont font_;
    bool tappable_ = false;
    QList<Pin> pins_;
    /// Indexes into pins_, in order.
    QList<qsizetype> shown_;
};
