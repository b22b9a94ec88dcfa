/*
 * Sends a form to a server and carries the outcome to the handlers. Request's constructor checks
 * the block name, the chained calls fill in the Call, and the destructor starts it, lets it wait
 * or drops it. A started Call stays alive through the shared pointer in its HTTP callback, a
 * waiting one through its connection to Blocks::freed; Pending holds a weak pointer only. Results
 * pass from post() to finish(), which picks the handlers and runs them through tell().
 */
#include "core/requests/request.h"

#include "core/global.h"
#include "core/requests/blocks.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "platform/device.h"

#include <QPointer>

/// One operation on its way, from the first post to its final outcome.
struct Call : std::enable_shared_from_this<Call> {
    struct Listener {
        // No value means the handler runs unconditionally; a null pointer inside means its object
        // is gone, and the handler is skipped.
        std::optional<QPointer<const QObject>> context;
        Request::Handler handler;
    };

    void start();
    void waitForTurn();
    void post();
    void finish(const platform::HttpResult& result);
    bool tell(const QList<Listener>& listeners, const Reply& reply) const;
    void warn(const Reply& reply) const;

    QString url;
    Form form;
    QString block;
    bool refused = false;
    bool modal = false;
    bool silent = false;
    bool bare = false;
    bool announce = false;
    bool patient = false;
    int resendsLeft = GLOBAL::HTTPERRORTRIES;
    QStringList expectedCodes;
    QList<Listener> onSuccess, onFailure, onEnd;

    bool ended = false;
    bool forgotten = false;
    QMetaObject::Connection turn;
};

void Call::start()
{
    // The name goes in before the post, so another waiter for it, woken by the same freed(), finds
    // it taken.
    processState<Blocks>().add(block);
    post();
}

void Call::waitForTurn()
{
    auto& blocks = processState<Blocks>();
    turn = QObject::connect(&blocks, &Blocks::freed, [self = shared_from_this(), &blocks] {
        if (blocks.taken(self->block))
            return;
        // Disconnecting destroys this handler, and `self` with it.
        const auto call = self; // NOLINT(performance-unnecessary-copy-initialization)
        QObject::disconnect(call->turn);
        // A call forgotten while it waited is never posted and runs no handlers; only its popup is
        // closed.
        if (!call->forgotten)
            call->start();
        else if (call->modal)
            messages::stopWaiting();
    });
}

void Call::post()
{
    // A re-sent form carries the session fields once more for every try; the servers know that.
    if (User::exists)
        form += {{"userID", User::me.RUNNING_ID}, {"username", User::me.username}, {"pass", User::me.RUNNING_PASS}};
    form += {{"platform", ENV::platform},
             {"clientID", ENV::clientID},
             {"device", ENV::device},
             {"version", ENV::VERSION_ID}};

    platform::HttpRequest request{url, {{"token", ENV::SERVER_TOKEN.toUtf8()}, {"lang", labels::selected.toUtf8()}}};
    // simplified() removes line breaks, which a header value cannot hold.
    if (User::exists && !User::me.RUNNING_TOKEN.isEmpty())
        request.headers.append({"login", User::me.RUNNING_TOKEN.toUtf8().simplified()});
    request.body = urlEncoded(form);

    platform::device().http->post(request, [self = shared_from_this()](const platform::HttpResult& result) {
        // The count drops only on this error. With 2 left the form is posted up to three times;
        // after once() it is 0 and the first error is final.
        if (result.error == GLOBAL::HTTPERROR && self->resendsLeft-- > 0)
            self->post();
        else
            self->finish(result);
    });
}

void Call::finish(const platform::HttpResult& result)
{
    Reply reply;
    reply.error = result.error;
    reply.body = result.body;
    // The cast assigns only the Json part. Without it the reply stays missing and status() is "",
    // which is no success.
    if (!bare && result.error.isEmpty())
        static_cast<Json&>(reply) = Json::parse(result.body);

    // Set before the handlers run, so they already see their Pending as false.
    ended = true;
    GLOBAL::removeOnlineBlock(block);
    if (modal)
        messages::stopWaiting();

    const bool success = bare ? reply.error.isEmpty() : reply.status() == "success";
    if (success && announce)
        messages::printSuccess(reply.message().replace("{currency}", labels::currency));
    // A success that a handler could not read continues as a failure, with warn() and onFailure.
    if (!success || !tell(onSuccess, reply)) {
        warn(reply);
        tell(onFailure, reply);
    }
    tell(onEnd, reply);
    if (!bare)
        User::changed();
}

/// Runs the listeners that are still there; false when one of them could not read the reply.
bool Call::tell(const QList<Listener>& listeners, const Reply& reply) const
{
    bool readable = true;
    for (const auto& [context, handler] : listeners) {
        // forgotten silences only handlers tied to an object; those without a context still run.
        if (context && (forgotten || context->isNull()))
            continue;
        try {
            handler(reply);
        } catch (const Unreadable& failure) {
            qCritical("%s, in the reply to %s", failure.what(), qUtf8Printable(url.section('/', -1)));
            readable = false;
        }
    }
    return readable;
}

void Call::warn(const Reply& reply) const
{
    if (silent)
        return;
    // The order matters: a transport error leaves no envelope either, and would otherwise be
    // reported as unknown. A success gets here only when a handler could not read it.
    if (!reply.error.isEmpty())
        messages::printError(reply.error);
    else if (!reply.exists() || reply.status() == "success")
        messages::printError(labels::unknown_error);
    else if (reply.refusal() && !expectedCodes.contains(reply.code()))
        messages::printError(reply.message());
}

Pending::operator bool() const
{
    const auto call = call_.lock();
    return call && !call->ended;
}

void Pending::forget()
{
    // Emptying call_ makes this false at once, while a request already posted runs on.
    if (const auto call = std::exchange(call_, {}).lock())
        call->forgotten = true;
    User::changed();
}

Request::Request(QString url, Form form, QString block) : call_(std::make_shared<Call>())
{
    // Must come before block is moved from. The answer is kept, and the destructor acts on it
    // without asking again.
    call_->refused = processState<Blocks>().taken(block);
    call_->url = std::move(url);
    call_->form = std::move(form);
    call_->block = std::move(block);
}

Request::~Request()
{
    if (refused())
        return;
    if (call_->modal)
        messages::startWaiting();
    if (call_->refused)
        call_->waitForTurn();
    else
        call_->start();
}

bool Request::refused() const
{
    return call_->refused && !call_->patient;
}

Request& Request::modal()
{
    call_->modal = true;
    return *this;
}

Request& Request::busy(Pending& pending)
{
    // A refused duplicate leaves pending with the earlier call it may still follow.
    if (!refused()) {
        pending.call_ = call_;
        User::changed();
    }
    return *this;
}

Request& Request::loads(Pending& pending)
{
    // Patience comes first, since busy() ignores a refused request; forget() must precede busy(),
    // or it would drop the new call.
    call_->patient = true;
    pending.forget();
    return busy(pending);
}

Request& Request::once()
{
    call_->resendsLeft = 0;
    return *this;
}

Request& Request::silent()
{
    call_->silent = true;
    return *this;
}

Request& Request::bare()
{
    call_->bare = true;
    return *this;
}

Request& Request::announce()
{
    call_->announce = true;
    return *this;
}

Request& Request::expects(const QString& code)
{
    call_->expectedCodes.append(code);
    return *this;
}

Request& Request::then(Handler handler)
{
    call_->onSuccess.append({std::nullopt, std::move(handler)});
    return *this;
}

Request& Request::then(const QObject* context, Handler handler)
{
    call_->onSuccess.append({context, std::move(handler)});
    return *this;
}

Request& Request::failed(Handler handler)
{
    call_->onFailure.append({std::nullopt, std::move(handler)});
    return *this;
}

Request& Request::failed(const QObject* context, Handler handler)
{
    call_->onFailure.append({context, std::move(handler)});
    return *this;
}

Request& Request::always(const QObject* context, std::function<void()> handler)
{
    call_->onEnd.append({context, [handler = std::move(handler)](const Reply&) { handler(); }});
    return *this;
}
