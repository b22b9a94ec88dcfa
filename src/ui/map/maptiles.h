#pragma once

#include <QQmlEngine>
#include <QQuickItem>

/// The ground of a map: Mercator tiles, drawn from the outlines in assets/map as they come into view. Each shows as
/// an image of its own, so a move only moves them. A position is a point of longitude and latitude; a pixel is a
/// point of the whole world's picture at some zoom.
class MapTiles : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int zoom READ zoom NOTIFY zoomChanged)
    /// The pixel in the item's top left corner.
    Q_PROPERTY(QPointF corner READ corner NOTIFY moved)

public:
    explicit MapTiles(QQuickItem* parent = nullptr);

    int zoom() const { return zoom_; }
    QPointF corner() const;

    /// Reads the outlines on another thread, so that the first map to open need not wait for them.
    static void readAhead();

    Q_INVOKABLE static QPointF pixelOf(QPointF position, int zoom);
    Q_INVOKABLE void centreOn(QPointF position, int zoom);
    Q_INVOKABLE void panBy(qreal x, qreal y);
    /// Zooms in or out by whole steps, keeping what is under this point of the item in its place.
    Q_INVOKABLE void zoomBy(int steps, QPointF point);

signals:
    void zoomChanged();
    void moved();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void look(QPointF centre, int zoom);

    /// On a world of one unit square.
    QPointF centre_{0.5, 0.5};
    int zoom_ = 6;
};
