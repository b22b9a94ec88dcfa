#include "tests/support/network.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

bool isOperation(const QString& url, const QString& operation)
{
    return url.endsWith("/" + operation);
}

Form decoded(const QByteArray& body)
{
    Form form;
    for (const auto& pair : body.split('&')) {
        const auto parts = pair.split('=');
        form.append({QUrl::fromPercentEncoding(parts.value(0)), QUrl::fromPercentEncoding(parts.value(1))});
    }
    return form;
}

} // namespace

class Network::Client : public platform::Http {
public:
    explicit Client(Network& network) : network_(network) {}
    ~Client() override
    {
        network_.travelling_ = 0;
        network_.held_.clear();
    }

    void post(const platform::HttpRequest& request, Done done) override
    {
        Post seen{request.url, decoded(request.body)};
        for (const auto& [name, value] : request.headers)
            seen.headers.insert(name, value);
        network_.posts_.append(seen);
        ++network_.travelling_;

        const auto deliver = [this, url = request.url, done](const platform::HttpResult& result) {
            --network_.travelling_;
            if (std::ranges::any_of(network_.holding_, [&](const auto& held) { return isOperation(url, held); }))
                network_.held_.append([done, result] { done(result); });
            else
                done(result);
        };
        if (const auto scripted = network_.takeScript(request.url))
            QMetaObject::invokeMethod(
                &alive_, [deliver, scripted] { deliver(*scripted); }, Qt::QueuedConnection);
        else
            real_->post(request, deliver);
    }

private:
    Network& network_;
    QObject alive_;
    std::unique_ptr<platform::Http> real_ = platform::networkHttp();
};

Form Network::Post::ownFields() const
{
    // The session's fields begin with userID, or with platform before the login.
    const auto session = std::ranges::find_if(form, [](const FormField& field) { return field.name == "platform"; });
    const qsizetype own = session - form.begin();
    return form.first(own >= 3 && form[own - 3].name == "userID" ? own - 3 : own);
}

std::unique_ptr<platform::Http> Network::client()
{
    return std::make_unique<Client>(*this);
}

std::optional<platform::HttpResult> Network::takeScript(const QString& url)
{
    for (qsizetype index = 0; index < scripts_.size(); ++index) {
        if (isOperation(url, scripts_[index].first))
            return scripts_.takeAt(index).second;
    }
    return std::nullopt;
}

void Network::script(const QString& operation, const QByteArray& body)
{
    scripts_.append({operation, {{}, body}});
}

void Network::succeed(const QString& operation, const QByteArray& data, const QByteArray& message)
{
    script(operation, R"({"status":"success","message":")" + message + R"(","data":)" + data + "}");
}

void Network::refuse(const QString& operation, const QByteArray& message, const QByteArray& code)
{
    script(operation, R"({"status":"error","message":")" + message + R"(","code":")" + code + R"("})");
}

void Network::fail(const QString& operation, const QString& error, int times)
{
    scripts_.insert(scripts_.size(), times, {operation, {error, {}}});
}

void Network::hold(const QString& operation)
{
    holding_.append(operation);
}

void Network::release()
{
    holding_.clear();
    for (const auto& deliver : std::exchange(held_, {}))
        deliver();
}

QList<Network::Post> Network::posts(const QString& operation) const
{
    auto found = posts_;
    found.removeIf([&](const Post& post) { return !isOperation(post.url, operation); });
    return found;
}

QList<Form> Network::forms(const QString& operation) const
{
    QList<Form> result;
    for (const auto& post : posts(operation))
        result.append(post.ownFields());
    return result;
}

Form Network::last(const QString& operation) const
{
    const auto all = forms(operation);
    EXPECT_FALSE(all.isEmpty()) << operation.toStdString() << " was never posted";
    return all.value(all.size() - 1);
}
