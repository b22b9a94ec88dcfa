#include "ui/pictures/artprovider.h"

#include "ui/pictures/drawings.h"
#include "ui/pictures/rigpicture.h"

#include <QPainter>
#include <QRunnable>
#include <QUrlQuery>

namespace {

constexpr qsizetype cacheBytes = qsizetype{8} * 1024 * 1024;
constexpr QSize largestBox(8192, 8192);

QImage drawPicture(const Drawings::Document& drawing, QSize box, bool crop)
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

QImage render(Drawings& drawings, const QString& id, QSize box)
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
        image = drawRig(drawings, look, box);
    } else if (const auto drawing = drawings.find(name)) {
        image = drawPicture(*drawing, box, option("crop") == "1");
    } else {
        return {};
    }

    if (option("grey") == "1")
        makeGrey(image);
    const qreal radius = option("radius").toDouble() * image.width();
    return radius > 0 ? rounded(image, radius) : image;
}

/// Draws one picture on a painter thread, and tells when it is done.
class Painting : public QObject, public QRunnable {
    Q_OBJECT

public:
    Painting(ArtProvider& provider, QString id, QSize size) : m_provider(provider), m_id(std::move(id)), m_size(size) {}

    void run() override { emit drawn(m_provider.picture(m_id, m_size)); }

signals:
    void drawn(const QImage& image);

private:
    ArtProvider& m_provider;
    QString m_id;
    QSize m_size;
};

/// One picture being drawn. The pixmap reader owns it and may drop it before it is done; the queued connection
/// goes with it then.
class Response : public QQuickImageResponse {
public:
    explicit Response(Painting* painting)
    {
        connect(painting, &Painting::drawn, this, [this](const QImage& image) {
            m_image = image;
            emit finished();
        });
    }

    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

private:
    QImage m_image;
};

} // namespace

ArtProvider::ArtProvider() : m_images(cacheBytes)
{
    m_painters.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
    // A thread that stays keeps the documents it has parsed.
    m_painters.setExpiryTimeout(-1);
}

ArtProvider::~ArtProvider()
{
    m_painters.clear();
    m_painters.waitForDone();
}

QQuickImageResponse* ArtProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    // The pool deletes the painting once it has run; it never receives events of its own.
    auto* painting = new Painting(*this, id, requestedSize);
    auto* response = new Response(painting);
    m_painters.start(painting);
    return response;
}

QImage ArtProvider::picture(const QString& id, const QSize& requestedSize)
{
    const QSize box = requestedSize.boundedTo(largestBox);
    const QString key = QStringLiteral("%1x%2 ").arg(box.width()).arg(box.height()) + id;
    {
        const QMutexLocker lock(&m_mutex);
        if (const QImage* cached = m_images.object(key))
            return *cached;
    }
    QImage image = render(m_drawings, id, box);
    // One full-screen picture would push out all the small ones that lists ask for again and again.
    if (!image.isNull() && image.sizeInBytes() <= cacheBytes / 8) {
        const QMutexLocker lock(&m_mutex);
        m_images.insert(key, new QImage(image), image.sizeInBytes());
    }
    return image;
}

#include "artprovider.moc"
