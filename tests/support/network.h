#pragma once

#include "core/requests/form.h"
#include "platform/http.h"

#include <QMap>
#include <random>

/// Stands between the game and the real HTTP client: it shows what was posted, and can script replies and faults.
/// An operation is named by the end of its address: "loadTruck", "custom/drivingStyle.php".
class Network {
public:
    struct Post {
        QString url;
        Form form; ///< All fields, the session's included.
        QMap<QByteArray, QByteArray> headers;

        /// The fields before those that the session appends.
        Form ownFields() const;
    };

    /// The client to give to the game.
    std::unique_ptr<platform::Http> client();

    /// The next post of `operation` gets this body and does not reach the server. Scripts queue up.
    void script(const QString& operation, const QByteArray& body);
    /// The same with a success envelope around this JSON as `data`.
    void succeed(const QString& operation, const QByteArray& data = "{}", const QByteArray& message = "Done");
    void refuse(const QString& operation, const QByteArray& message, const QByteArray& code = {});
    /// The next posts end in a transport error, by default a dropped connection.
    void fail(const QString& operation, const QString& error = platform::droppedConnection, int times = 1);
    /// Keeps the replies to `operation` from the game until release().
    void hold(const QString& operation);
    void release();

    QList<Post> posts(const QString& operation) const;
    /// The own fields of each post of `operation`.
    QList<Form> forms(const QString& operation) const;
    /// The own fields of its last post; the test fails when there was none.
    Form last(const QString& operation) const;
    int count(const QString& operation) const { return int(posts(operation).size()); }

    /// Some request has neither been answered nor been held.
    bool busy() const { return travelling_ > 0; }
    /// Gives the posts so far, and forgets them.
    QList<Post> takePosts() { return std::exchange(posts_, {}); }

    /// Hands the replies over in the order of their posts, so that a run can be repeated.
    void keepOrder() { inOrder_ = true; }
    /// From here on about this share of the replies goes wrong: dropped before or after the server acted, late,
    /// refused, an HTTP error, empty, cut short, or with values of the wrong types. The seed decides which and how.
    void disturb(double share, quint32 seed);
    /// Hands over the replies that were kept back as late.
    void deliverLate();
    bool hasLate() const { return !late_.isEmpty(); }

private:
    class Client;
    /// Those before dropAfter happen before the server acts.
    enum class Fault {
        none,
        dropBefore,
        connectionRefused,
        refusal,
        serverError,
        dropAfter,
        late,
        empty,
        cutShort,
        wrongTypes
    };

    std::optional<platform::HttpResult> takeScript(const QString& url);
    /// What befalls the next post, and the seed of how: rolled as it leaves, since replies may come in any order.
    std::pair<Fault, quint32> pickFault();
    static platform::HttpResult spoiled(Fault fault, quint32 seed, platform::HttpResult result);

    QList<Post> posts_;
    QList<std::pair<QString, platform::HttpResult>> scripts_;
    QStringList holding_;
    QList<std::function<void()>> held_;
    int travelling_ = 0;

    bool inOrder_ = false;
    double share_ = 0;
    std::mt19937 dice_;
    QList<std::function<void()>> late_;
};
