#pragma once

#include <QObject>
#include <functional>

namespace platform {

/// Stands in for a push-messaging service, which a desktop lacks: it hands `onToken` this installation's token a
/// moment later, as such a service does. No message ever arrives.
void subscribeToPushMessages(QObject* context, const std::function<void(const QString& token)>& onToken);

} // namespace platform
