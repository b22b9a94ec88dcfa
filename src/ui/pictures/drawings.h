#pragma once

#include <QCache>
#include <QImage>
#include <QSvgRenderer>

#include <memory>

// The parsed SVG documents of the art folder; those used last are kept.
class Drawings {
public:
    using Drawing = std::shared_ptr<QSvgRenderer>;

    // Null when the art folder has no picture of that name.
    Drawing find(const QString& name);

private:
    QCache<QString, Drawing> m_parsed{48};
};

// The size of a picture of these proportions inside the box. A side of the box that is not
// positive sets no limit; with no limit at all the picture keeps its own size.
QSize fitted(QSizeF picture, QSize box);

QImage blankImage(QSize size);
