#pragma once

#include "ui/pictures/drawings.h"

#include <QMutex>
#include <QQuickImageProvider>

// Serves image://art/NAME[?OPTIONS]: a drawing of assets/art, fitted into the requested size.
//   crop=1      fills the requested size exactly and cuts off the rest
//   radius=R    rounds the corners by R times the width
//   grey=1      takes the colour out
// The name "rig" composes a truck from the options model, trailer, paint and backdrop.
class ArtProvider : public QQuickImageProvider {
public:
    ArtProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage render(const QString& id, QSize box);

    // Asynchronous images are requested from another thread.
    QMutex m_mutex;
    Drawings m_drawings;
    QCache<QString, QImage> m_images;
};
