#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QSvgRenderer>

#include <memory>

// The parsed SVG documents of the art folder; those used last are kept. Pictures are drawn on several threads:
// each document is parsed once and drawn by one thread at a time.
class Drawings {
public:
    class Document {
    public:
        explicit Document(const QString& file) : m_renderer(file) {}

        bool isValid() const { return m_renderer.isValid(); }
        QRectF viewBoxF() const { return m_renderer.viewBoxF(); }
        void render(QPainter* painter, const QRectF& bounds) const
        {
            const QMutexLocker lock(&m_drawing);
            m_renderer.render(painter, bounds);
        }

    private:
        // A document keeps the state of the drawing under way.
        mutable QSvgRenderer m_renderer;
        mutable QMutex m_drawing;
    };
    using Drawing = std::shared_ptr<const Document>;

    // Null when the art folder has no picture of that name.
    Drawing find(const QString& name);

private:
    QMutex m_mutex;
    QCache<QString, Drawing> m_parsed{96};
};

// The size of a picture of these proportions inside the box. A side of the box that is not
// positive sets no limit; with no limit at all the picture keeps its own size.
QSize fitted(QSizeF picture, QSize box);

QImage blankImage(QSize size);
