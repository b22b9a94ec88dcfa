#pragma once

#include "core/requests/form.h"
#include "core/requests/json.h"

#include <QObject>
#include <functional>

/// How a request ended. Paths read from the envelope: reply.whole("data.cost").
class Reply : public Json {
public:
    QString status() const { return text("status"); }
    QString message() const { return text("message"); }
    QString code() const { return text("code"); }
    /// The server answered, and said no.
    bool refusal() const { return status() == "error"; }

    QString error; ///< The transport's error text; empty when the server answered.
    QByteArray body;
};

struct Call;

/// What a screen is waiting for. Keep one as a member for each spinner, and show the spinner while it is true.
class Pending {
public:
    explicit operator bool() const;
    /// The reply that is awaited no longer concerns this screen.
    void forget();

private:
    friend class Request;
    std::weak_ptr<Call> call_;
};

/// A request being put together. GLOBAL::online() makes it, and it leaves at the end of that statement.
/// When it is refused as a duplicate, none of what is asked of it here happens.
///
/// On the final outcome the waiting ends; then come the then() handlers, or the warning toast and the failed()
/// handlers; then the always() handlers; then every open screen redraws. A handler with a context runs only while
/// that object lives, so changes to the session belong in a handler without one.
class Request {
public:
    using Handler = std::function<void(const Reply&)>;

    Request(QString url, Form form, QString block);
    ~Request();
    Q_DISABLE_COPY_MOVE(Request)

    bool refused() const;

    /// Shows the waiting popup until the end.
    Request& modal();
    /// Holds `pending` true until the end.
    Request& busy(Pending& pending);
    /// As busy(), for a request that only fetches what a screen shows, where the choice made last must win: the
    /// earlier request of `pending` is forgotten, and a duplicate is not refused but waits for its turn.
    Request& loads(Pending& pending);
    /// Never re-sent after a dropped connection.
    Request& once();
    /// No warning toast, whatever happens.
    Request& silent();
    /// The reply has no envelope, and any answer is a success. Screens do not redraw for it.
    Request& bare();
    /// Shows the server's message as a success toast.
    Request& announce();
    /// No warning toast for a refusal with this code.
    Request& expects(const QString& code);

    /// If a handler finds the reply Unreadable, that is logged and the player is warned; the handlers after it
    /// still run, since the server did act.
    Request& then(Handler handler);
    Request& then(const QObject* context, Handler handler);
    /// Any outcome but a success that could be read.
    Request& failed(Handler handler);
    Request& failed(const QObject* context, Handler handler);
    Request& always(const QObject* context, std::function<void()> handler);

private:
    std::shared_ptr<Call> call_;
};
