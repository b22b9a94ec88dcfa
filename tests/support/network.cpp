/*
 * Records the game's posts, rolls a fault or none for each, and answers from a script, by the
 * fault, or through the real client. Whichever way the answer comes, it takes the same road back:
 * spoiled, put in order if asked, then given at once, held or kept as late. The client works on
 * the lists and the counter of its Network, which must therefore outlive it. Because faults are
 * rolled as posts leave, the order in which replies arrive does not change them.
 */
#include "tests/support/network.h"

#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {

// The slash keeps "loadTruck" from matching an address that ends in "/unloadTruck".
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

int roll(std::mt19937& dice, int below)
{
    // Gives 0 to below - 1. With nothing to choose from, as for an empty body in cutShort, max()
    // keeps the range valid and the result is 0.
    return std::uniform_int_distribution(0, std::max(0, below - 1))(dice);
}

/// Numbers of an XML document that are no longer numbers, or no longer in reason.
std::string garbledXml(const std::string& document, std::mt19937& dice)
{
    static const QRegularExpression number(R"re(="-?\d+(\.\d+)?")re");
    const char* wrong[] = {R"(="?")", R"(="")", R"(="-99999999999")", R"(="1e999")", R"(="3.5")"};
    QString text = QString::fromStdString(document);
    for (auto match = number.match(text); match.hasMatch(); match = number.match(text, match.capturedEnd())) {
        if (roll(dice, 6) == 0)
            text.replace(match.capturedStart(), match.capturedLength(), wrong[roll(dice, std::size(wrong))]);
    }
    return text.toStdString();
}

/// Puts values of other types in place of some of these, down to the leaves.
bool garble(nlohmann::ordered_json& value, std::mt19937& dice)
{
    bool changed = false;
    if (value.is_structured()) {
        for (auto& inner : value)
            changed |= garble(inner, dice);
    }
    if (value.is_string() && value.get<std::string>().starts_with('<')) {
        value = garbledXml(value.get<std::string>(), dice);
        return true;
    }
    // About one value in eight is replaced. The inner values have had their turn already, so a
    // changed container may still be replaced as a whole.
    if (roll(dice, 8) != 0)
        return changed;
    if (value.is_number())
        value = std::array{"", "many", "1e999", "-1"}[roll(dice, 4)];
    else if (value.is_string())
        value = std::array{nlohmann::ordered_json(-7), nlohmann::ordered_json(1e300),
                           nlohmann::ordered_json()}[roll(dice, 3)];
    else if (value.is_boolean())
        value = "maybe";
    else if (value.is_array())
        value = {{"0", "not a list"}};
    else if (value.is_object())
        value = nlohmann::ordered_json::array({1, "two", nullptr});
    else
        value = nlohmann::ordered_json::object();
    return true;
}

QByteArray garbled(const QByteArray& body, std::mt19937& dice)
{
    auto document = nlohmann::ordered_json::parse(body.begin(), body.end(), nullptr, false);
    if (document.is_discarded() || !document.is_structured())
        return "many";
    if (!garble(document, dice))
        document["data"] = "not what was asked";
    return QByteArray::fromStdString(document.dump());
}

} // namespace

class Network::Client : public platform::Http {
public:
    explicit Client(Network& network) : network_(network) {}
    ~Client() override
    {
        // Queued replies die with alive_, so their posts would otherwise count as travelling for
        // good. Held and late ones carry callbacks from this client's user and must not be called
        // after it.
        network_.travelling_ = 0;
        network_.held_.clear();
        network_.late_.clear();
    }

    void post(const platform::HttpRequest& request, Done done) override
    {
        Post seen{request.url, decoded(request.body)};
        for (const auto& [name, value] : request.headers)
            seen.headers.insert(name, value);
        network_.posts_.append(seen);
        ++network_.travelling_;

        const auto [fault, seed] = network_.pickFault();
        // The ticket is drawn while posting, so it records the order of the posts and not that of
        // the replies.
        const auto deliver = [this, url = request.url, done, fault, seed,
                              ticket = issued_++](const platform::HttpResult& result) {
            handOver(ticket, [this, url, done, fault, result = spoiled(fault, seed, result)] {
                // Counted down only when the reply's turn has come, so busy() stays true while it
                // waits for an earlier one.
                --network_.travelling_;
                const auto give = [done, result] { done(result); };
                if (fault == Fault::late)
                    network_.late_.append(give);
                else if (std::ranges::any_of(network_.holding_,
                                             [&](const auto& held) { return isOperation(url, held); }))
                    network_.held_.append(give);
                else
                    give();
            });
        };
        // A scripted reply also goes through spoiled(), so a rolled fault can still change it.
        std::optional<platform::HttpResult> early = network_.takeScript(request.url);
        // Relies on the order of Fault: dropBefore to serverError, 1 to 4, must never reach the
        // server.
        if (!early && fault != Fault::none && fault < Fault::dropAfter)
            early = platform::HttpResult();
        // Queued, so that done does not run inside post() itself; with alive_ as its context the
        // call is dropped when the client is destroyed.
        if (early)
            QMetaObject::invokeMethod(
                &alive_, [deliver, result = *early] { deliver(result); }, Qt::QueuedConnection);
        else
            real_->post(request, deliver);
    }

private:
    /// In order, when the network keeps it, the replies of the posts before this one first.
    void handOver(quint64 ticket, std::function<void()> give)
    {
        // next_ moves only in ordered mode, so keepOrder() has to come before the client's first
        // reply, or later tickets would wait for 0 forever.
        if (!network_.inOrder_) {
            give();
            return;
        }
        arrived_.emplace(ticket, std::move(give));
        // If tickets 1 and 2 arrive first, they wait; when 0 arrives, all three go out in turn.
        while (!arrived_.empty() && arrived_.begin()->first == next_) {
            const auto first = std::move(arrived_.begin()->second);
            arrived_.erase(arrived_.begin());
            ++next_;
            first();
        }
    }

    Network& network_;
    QObject alive_;
    std::unique_ptr<platform::Http> real_ = platform::networkHttp();
    quint64 issued_ = 0;
    quint64 next_ = 0;
    std::map<quint64, std::function<void()>> arrived_;
};

Form Network::Post::ownFields() const
{
    // The session's fields begin with userID, or with platform before the login.
    const auto session = std::ranges::find_if(form, [](const FormField& field) { return field.name == "platform"; });
    // With truck, userID, two more session fields and platform, platform is at 4 and userID at 1,
    // so only truck is left. Without platform, everything counts as own.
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

// Message and data are pasted in as they are, so quotes in the message must come escaped and data
// must be valid JSON.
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

void Network::disturb(double share, quint32 seed)
{
    share_ = share;
    dice_.seed(seed);
}

std::pair<Network::Fault, quint32> Network::pickFault()
{
    if (share_ <= 0 || std::uniform_real_distribution()(dice_) >= share_)
        return {Fault::none, 0};
    // wrongTypes is 9, so a roll of 0 to 8 plus one can give each fault but none. The braces fix
    // the order of the two draws.
    return {Fault(1 + roll(dice_, int(Fault::wrongTypes))), quint32(dice_())};
}

/// What the game gets instead of `result`. Faults before the server get an empty result to spoil.
platform::HttpResult Network::spoiled(Fault fault, quint32 seed, platform::HttpResult result)
{
    std::mt19937 dice(seed);
    // A reply that has already failed keeps its own error, as it holds no answer to spoil.
    if (!result.error.isEmpty() && fault >= Fault::dropAfter)
        return result;
    switch (fault) {
    case Fault::dropBefore:
    case Fault::dropAfter:
        return {platform::droppedConnection, {}};
    case Fault::connectionRefused:
        return {"Connection refused", {}};
    case Fault::refusal: {
        const char* codes[] = {"", "3", "close"};
        return {{}, R"({"status":"error","message":"Not now","code":")" + QByteArray(codes[roll(dice, 3)]) + R"("})"};
    }
    case Fault::serverError:
        return {"500 Internal Server Error", "<html><body>Internal Server Error</body></html>"};
    case Fault::empty:
        return {};
    case Fault::cutShort:
        return {{}, result.body.left(roll(dice, int(result.body.size())))};
    case Fault::wrongTypes:
        return {{}, garbled(result.body, dice)};
    case Fault::none:
    case Fault::late:
        break;
    }
    return result;
}

void Network::deliverLate()
{
    // The list is emptied first, so replies that turn late during the callbacks wait for the next
    // call.
    for (const auto& deliver : std::exchange(late_, {}))
        deliver();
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
