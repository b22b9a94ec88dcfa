#pragma once

#include <QObject>
#include <functional>

namespace platform {

/// Hands every line of the application's log to `listener`, on the main thread, for as long as `context` lives.
/// `origin` is the place that wrote the line, where that is known. The line is printed as usual too.
void onLog(QObject* context, std::function<void(QtMsgType type, const QString& text, const QString& origin)> listener);

} // namespace platform
