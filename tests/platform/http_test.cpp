/*
 * Runs the real HTTP client against a small server on the local machine and checks the error text
 * it reports and how often the request arrived. `post()` starts the server, sends one form and
 * waits until the client calls back. Client and server share this thread, so both advance only
 * while the wait runs the event loop.
 */
#include "platform/http.h"
#include "tests/support/printers.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

/// Posts once to a server that writes `answer` and hangs up, or says nothing. Gives the result and the posts it saw.
std::pair<platform::HttpResult, int> post(std::optional<QByteArray> answer, platform::Duration patience = 20s)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    int seen = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        auto* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            // The request may come in several pieces; the one that ends with the form completes
            // it.
            if (!socket->readAll().endsWith("buy=1"))
                return;
            ++seen;
            if (answer) {
                socket->write(*answer);
                socket->disconnectFromHost();
            }
        });
    });

    std::optional<platform::HttpResult> result;
    const auto client = platform::networkHttp(patience);
    client->post({QString("http://127.0.0.1:%1/op").arg(server.serverPort()), {}, "buy=1"},
                 [&](const platform::HttpResult& ended) { result = ended; });
    // Longer than the default patience of 20 seconds, so the client's own timeout comes first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
    return {result.value_or(platform::HttpResult()), seen};
}

} // namespace

TEST(Http, postsExactlyOnceAndNamesOnlyADroppedConnectionUnknown)
{
    // The third answer promises 20 bytes and sends 9. The redirect must be reported, not followed,
    // since following it could post the form twice.
    const std::pair<QByteArray, QString> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n42", ""},
        {"", "Unknown Error"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\ncut short", "Unknown Error"},
        {"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n", "500 Internal Server Error"},
        {"HTTP/1.1 307 Temporary Redirect\r\nLocation: /op\r\nContent-Length: 0\r\n\r\n", "307 Temporary Redirect"}};
    for (const auto& [answer, error] : cases) {
        const auto [result, seen] = post(answer);
        EXPECT_EQ(result.error, error);
        EXPECT_EQ(seen, 1) << answer.constData();
    }
}

TEST(Http, silenceEndsAsATimeout)
{
    EXPECT_EQ(post(std::nullopt, 100ms).first.error, "Request timeout");
}
