#include "platform/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace platform {
namespace {

/// When a connection drops before the reply, Qt rewinds the body and silently posts it again, which could buy the
/// same truck twice. A body that cannot be rewound once it was read turns that into an error that we get to see.
class OneWayBody : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return bytes_.size(); }
    bool reset() override { return !wasRead_ && QIODevice::reset(); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 count = std::min(most, size() - pos());
        std::copy_n(bytes_.constData() + pos(), count, data);
        wasRead_ = true;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    bool wasRead_ = false;
};

QString errorText(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return QString("%1 %2").arg(status).arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());

    switch (reply.error()) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::RemoteHostClosedError:
        return droppedConnection;
    case QNetworkReply::OperationCanceledError:
        return "Request timeout";
    default:
        return reply.errorString();
    }
}

class NetworkHttp : public Http {
public:
    explicit NetworkHttp(Duration patience)
    {
        manager_.setTransferTimeout(int(patience.count()));
        // Following a redirection would hand the form, with its password, to an address that nobody configured.
        manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    ~NetworkHttp() override
    {
        for (auto* reply : manager_.findChildren<QNetworkReply*>())
            reply->disconnect(&manager_);
    }

    void post(const HttpRequest& request, Done done) override
    {
        QNetworkRequest message{QUrl(request.url)};
        message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        message.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        message.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        for (const auto& [name, value] : request.headers)
            message.setRawHeader(name, value);

        auto* body = new OneWayBody(request.body);
        auto* reply = manager_.post(message, body);
        body->setParent(reply);
        QObject::connect(reply, &QNetworkReply::finished, &manager_, [reply, done = std::move(done)] {
            reply->deleteLater();
            done({errorText(*reply), reply->isOpen() ? reply->readAll() : QByteArray()});
        });
    }

private:
    QNetworkAccessManager manager_;
};

} // namespace

std::unique_ptr<Http> networkHttp(Duration patience)
{
    return std::make_unique<NetworkHttp>(patience);
}

} // namespace platform
