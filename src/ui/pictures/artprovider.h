#pragma once

#include "ui/pictures/drawings.h"

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

// Serves image://art/NAME[?OPTIONS]: a drawing of assets/art, fitted into the requested size.
//   crop=1      fills the requested size exactly and cuts off the rest
//   radius=R    rounds the corners by R times the width
//   grey=1      takes the colour out
// The name "rig" composes a truck from the options model, trailer, paint and backdrop.
//
// A screen that opens asks for a score of pictures at once; they are drawn side by side on threads of their own.
class ArtProvider : public QQuickAsyncImageProvider {
public:
    ArtProvider();
    ~ArtProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
    /// The picture, drawn on the calling thread unless it was drawn lately. Safe from any thread.
    QImage picture(const QString& id, const QSize& requestedSize);

private:
    Drawings m_drawings;
    QMutex m_mutex;
    QCache<QString, QImage> m_images;
    QThreadPool m_painters;
};
