#include "ui/pictures/drawings.h"

#include <QFile>
#include <QRegularExpression>

Drawings::Drawing Drawings::find(const QString& name)
{
    {
        const QMutexLocker lock(&m_mutex);
        if (const Drawing* parsed = m_parsed.object(name))
            return *parsed;
    }

    // Without dots a name cannot climb out of the folder.
    static const QRegularExpression plainName(R"(\A[\w-]+(/[\w-]+)*\z)");
    const QString file = ":/art/" + name + ".svg";
    if (!plainName.match(name).hasMatch() || !QFile::exists(file))
        return nullptr;

    // Parsed outside the lock, so that the other threads go on drawing; two that parse one name keep the first.
    auto drawing = std::make_shared<const Document>(file);
    if (!drawing->isValid())
        return nullptr;
    const QMutexLocker lock(&m_mutex);
    if (const Drawing* parsed = m_parsed.object(name))
        return *parsed;
    m_parsed.insert(name, new Drawing(drawing));
    return drawing;
}

QSize fitted(QSizeF picture, QSize box)
{
    const qreal across = box.width() / picture.width();
    const qreal down = box.height() / picture.height();
    const qreal scale = across > 0 && down > 0 ? std::min(across, down) : std::max(across, down);
    return (scale > 0 ? picture * scale : picture).toSize().expandedTo({1, 1});
}

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
