#pragma once

#include "platform/http.h"
#include "platform/keychain.h"

#include <QStringList>

namespace platform {

/// The parts of the device that reach outside the process. Tests put their own in their place.
struct Device {
    std::unique_ptr<Http> http;
    std::unique_ptr<Keychain> keychain;
    std::function<void(const QString& address)> openPage;
    std::function<void()> quit;
};

Device& device();
Device systemDevice();

/// Unique id, model, name and operating system; what the device does not tell is left out.
QStringList deviceDescription();
/// The screen's diagonal in inches.
float screenDiagonal();
void keepScreenAwake();
/// Keeps the memory that threads free for one another, instead of a pool per thread that stays as large as it
/// ever was: the painter, map and update threads otherwise hold tens of megabytes that nothing uses.
void shareFreedMemory();

/// Calls `handler` with true when the application gains the focus and with false when it loses it.
void onFocusChange(QObject* context, const std::function<void(bool)>& handler);

} // namespace platform
