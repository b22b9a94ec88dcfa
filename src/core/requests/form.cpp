#include "core/requests/form.h"

#include <QUrl>

QByteArray urlEncoded(const Form& form)
{
    // QUrlQuery would leave "+" as it is, which a server reads as a blank.
    QByteArrayList pairs;
    for (const auto& [name, value] : form)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

QString base64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}
