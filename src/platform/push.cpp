/*
 * Hashes the device's description with the path of the preferences file, so the token stays the
 * same between runs while both do, and differs for another preferences folder.
 */
#include "platform/push.h"

#include "platform/device.h"
#include "platform/preferences.h"

#include <QCryptographicHash>

namespace platform {

void subscribeToPushMessages(QObject* context, const std::function<void(const QString&)>& onToken)
{
    const auto installation = (deviceDescription().join('/') + preferences::file()).toUtf8();
    const auto token = "local:" + QCryptographicHash::hash(installation, QCryptographicHash::Sha256).toHex();
    // Queued, so that onToken does not run inside this call.
    QMetaObject::invokeMethod(
        context, [onToken, token] { onToken(QString::fromLatin1(token)); }, Qt::QueuedConnection);
}

} // namespace platform
