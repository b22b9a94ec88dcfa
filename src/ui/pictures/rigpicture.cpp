/*
 * Builds the picture of a truck from separately drawn SVG layers that share one coordinate system.
 * The body is drawn and tinted on an image of its own, then set between the chassis and trailer
 * below and the details above. With a backdrop, the scenery is scaled first, and from that scale
 * follow the ground line and the room left for the rig.
 */
#include "ui/pictures/rigpicture.h"

#include "core/pictures/paint.h"
#include "core/pictures/sprites.h"
#include "ui/pictures/drawings.h"

#include <QPainter>

namespace {

// Trucks and trailers are drawn on one canvas; each layer's view box is its place on it.
constexpr QRectF rigCanvas(0, 0, 420, 124);
// How much of a backdrop's road lies below that canvas.
constexpr qreal roadBelowRig = 14;
// In the backdrop's own units, like the road height, so both are multiplied by its scale before
// use.
constexpr qreal sideMargin = 6;

// A layer that the art folder lacks is left out, and the rest of the rig is still drawn.
void drawLayer(QPainter& painter, const Drawings::Drawing& layer)
{
    if (layer)
        layer->render(&painter, layer->viewBoxF());
}

QImage drawFrame(Drawings& drawings, const RigLook& look, const QRectF& frame, QSize size)
{
    QTransform toImage = QTransform::fromScale(size.width() / frame.width(), size.height() / frame.height());
    // Called after the scaling, the shift still counts in canvas units and moves the frame's
    // corner to the image's origin.
    toImage.translate(-frame.left(), -frame.top());

    // SourceAtop colours only pixels that are already covered. On an image shared with the chassis
    // and trailer, the paint would tint those too.
    QImage body = blankImage(size);
    QPainter painter(&body);
    painter.setTransform(toImage);
    drawLayer(painter, drawings.find(Sprites::getTruckBody(look.model)));
    if (const auto paint = Paint::read(look.paint)) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(frame, *paint);
    }
    painter.end();

    QImage rig = blankImage(size);
    painter.begin(&rig);
    painter.setTransform(toImage);
    drawLayer(painter, drawings.find(Sprites::getTruckChassis(look.model)));
    if (look.trailerType != 0)
        drawLayer(painter, drawings.find(Sprites::getTrailer(look.trailerType)));
    // The body is already in image pixels; under the transform it would be scaled a second time.
    painter.resetTransform();
    painter.drawImage(0, 0, body);
    painter.setTransform(toImage);
    drawLayer(painter, drawings.find(Sprites::getTruckDetails(look.model)));
    painter.end();
    return rig;
}

} // namespace

QImage drawRig(Drawings& drawings, const RigLook& look, QSize box)
{
    RigLook shown = look;
    if (!Sprites::pullsTrailer(look.model))
        shown.trailerType = 0;
    const auto body = drawings.find(Sprites::getTruckBody(look.model));
    // Without a trailer the truck's own view box is the frame, so the truck isn't shrunk to leave
    // room for one.
    const QRectF frame = body && shown.trailerType == 0 ? body->viewBoxF() : rigCanvas;

    const auto backdrop = drawings.find("backdrops/" + look.backdrop);
    if (!backdrop)
        return drawFrame(drawings, shown, frame, fitted(frame.size(), box));

    // The backdrop covers the box and gives up sky or sides, never road; the rig stays whole.
    const QSizeF scenery = backdrop->viewBoxF().size();
    const QSize size = box.isEmpty() ? fitted(scenery, box) : box;
    const QSizeF cover = scenery.scaled(size, Qt::KeepAspectRatioByExpanding);
    // Scenery of 400 by 200 in a box of 800 by 400 has scale 2: the ground is at 400 - 28 = 372,
    // and the room is 776 by 342.
    const qreal scale = cover.height() / scenery.height();
    const int ground = qRound(size.height() - roadBelowRig * scale);
    const QSize room(qRound(size.width() - 2 * sideMargin * scale), qRound(ground * 0.92));
    // In a tiny box the margins can use up the room. A side of zero or less would mean no limit to
    // fitted(), so each side is at least 1.
    const QImage rig = drawFrame(drawings, shown, frame, fitted(frame.size(), room.expandedTo({1, 1})));

    QImage image = blankImage(size);
    QPainter painter(&image);
    // Surplus width is cut equally from both sides, surplus height from the top alone.
    const QPointF corner((size.width() - cover.width()) / 2, size.height() - cover.height());
    backdrop->render(&painter, QRectF(corner, cover));
    painter.drawImage((size.width() - rig.width()) / 2, ground - rig.height(), rig);
    painter.end();
    return image;
}
