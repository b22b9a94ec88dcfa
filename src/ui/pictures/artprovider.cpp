#include "ui/pictures/artprovider.h"

#include "ui/pictures/rigpicture.h"

#include <QPainter>
#include <QUrlQuery>

namespace {

constexpr qsizetype cacheBytes = qsizetype{8} * 1024 * 1024;
constexpr QSize largestBox(8192, 8192);

QImage drawPicture(QSvgRenderer& drawing, QSize box, bool crop)
{
    const QSizeF natural = drawing.viewBoxF().size();
    const bool covers = crop && !box.isEmpty();
    QImage image = blankImage(covers ? box : fitted(natural, box));
    QRectF target = image.rect();
    if (covers) {
        target.setSize(natural.scaled(box, Qt::KeepAspectRatioByExpanding));
        target.moveCenter(QRectF(image.rect()).center());
    }
    QPainter painter(&image);
    drawing.render(&painter, target);
    painter.end();
    return image;
}

QImage rounded(const QImage& square, qreal radius)
{
    // A clip path would leave the corners jagged; a brush is antialiased.
    QImage image = blankImage(square.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(square);
    painter.drawRoundedRect(image.rect(), radius, radius);
    painter.end();
    return image;
}

void makeGrey(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(row[x]);
            row[x] = qRgba(grey, grey, grey, qAlpha(row[x]));
        }
    }
}

} // namespace

ArtProvider::ArtProvider() : QQuickImageProvider(Image), m_images(cacheBytes) {}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QMutexLocker lock(&m_mutex);
    const QSize box = requestedSize.boundedTo(largestBox);
    const QString key = QStringLiteral("%1x%2 ").arg(box.width()).arg(box.height()) + id;

    const QImage* cached = m_images.object(key);
    QImage image = cached ? *cached : render(id, box);
    // One full-screen picture would push out all the small ones that lists ask for again and again.
    if (!cached && !image.isNull() && image.sizeInBytes() <= cacheBytes / 8)
        m_images.insert(key, new QImage(image), image.sizeInBytes());
    if (size)
        *size = image.size();
    return image;
}

QImage ArtProvider::render(const QString& id, QSize box)
{
    const QString name = id.section('?', 0, 0);
    const QUrlQuery query(id.section('?', 1));
    const auto option = [&query](const char* key) { return query.queryItemValue(key, QUrl::FullyDecoded); };

    QImage image;
    if (name == "rig") {
        const RigLook look{.model = option("model").toInt(),
                           .trailerType = option("trailer").toInt(),
                           .paint = option("paint"),
                           .backdrop = option("backdrop")};
        image = drawRig(m_drawings, look, box);
    } else if (const auto drawing = m_drawings.find(name)) {
        image = drawPicture(*drawing, box, option("crop") == "1");
    } else {
        return {};
    }

    if (option("grey") == "1")
        makeGrey(image);
    const qreal radius = option("radius").toDouble() * image.width();
    return radius > 0 ? rounded(image, radius) : image;
}
