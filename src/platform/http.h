#pragma once

#include "platform/timer.h"

#include <QList>
#include <QString>
#include <memory>

namespace platform {

/// The error text of a connection that was dropped before its reply was complete, and of nothing else.
inline constexpr char droppedConnection[] = "Unknown Error";

struct HttpRequest {
    QString url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct HttpResult {
    QString error; ///< Empty when the server answered with a success code.
    QByteArray body;
};

/// Posts URL-encoded forms, each exactly once. `done` runs later, on the main thread, unless the client is gone.
class Http {
public:
    using Done = std::function<void(const HttpResult&)>;

    virtual ~Http() = default;
    virtual void post(const HttpRequest& request, Done done) = 0;
};

/// The real client. A request that hears nothing for `patience` ends with an error.
std::unique_ptr<Http> networkHttp(Duration patience = 20s);

} // namespace platform
