/*
 * Keeps one channel's lines current while the chat window is open. A first load of up to 30 lines
 * starts a check every five seconds, which fetches from the last shown id when there may be
 * something newer. Both replies pass through `receive`, which drops blocked writers and stores the
 * rest by id. Switching channel saves the choice, clears everything and loads again.
 */
#include "social/messages/chat.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "platform/preferences.h"
#include "social/messages/blacklist.h"
#include "social/messages/chatchannel.h"
#include "social/messages/smallchat.h"

namespace {

/// The newest line that a load or a fetch has shown. A sent line does not count: others may have written before it.
qint64& lastChatID()
{
    struct Cursor {
        qint64 id = 0;
    };
    return processState<Cursor>().id;
}

} // namespace

QStringList Chat::channels() const
{
    if (ENV::region() == "ro")
        return {};
    return {"English", "Deutsch", "Español", "Italiano", "Polski", "Română"};
}

int Chat::publicChannel() const
{
    return GLOBAL::chatChannel();
}

bool Chat::hasPartnership() const
{
    return User::me.part_id != 0;
}

bool Chat::partChat() const
{
    return chatChannel::isPartnership();
}

void Chat::start()
{
    getChat();
}

void Chat::draw()
{
    rows.show(lines_, eachPM::updateUIChat);
}

void Chat::getChat()
{
    GLOBAL::online("custom/getChat.php", ENV::URL_LOGISTICS, {{"limit", 30}, {"channel", chatChannel::current()}},
                   "getChat")
        .loads(loading_)
        .then(this, [this](const Reply& reply) {
            receive(reply);
            // The checks begin only after the first load, which sets the id they compare with.
            // While they are inactive, `getNewMessages` fetches nothing.
            checks_.every(5s, [this] { checkNewChatMessages(); });
        });
}

void Chat::clearMessages()
{
    // Stopping the checks also turns away a counter answer still on its way, since
    // `getNewMessages` tests for them.
    checks_.stop();
    fetching_.forget();
    lines_.clear();
    rows.clear();
    smallChat::forgetLine();
}

void Chat::checkNewChatMessages()
{
    chatChannel::whenNewerThan(lastChatID(), this, [this] { getNewMessages(); });
}

void Chat::getNewMessages()
{
    // The channel may have been switched while the counter was being asked.
    if (!checks_.active())
        return;
    GLOBAL::online("custom/getChat.php", ENV::URL_LOGISTICS,
                   {{"from_id", lastChatID()}, {"channel", chatChannel::current()}}, "getChat")
        .busy(fetching_)
        .then(this, [this](const Reply& reply) { receive(reply); });
}

void Chat::receive(const Reply& reply)
{
    auto lines = ChatMsg::storeJson(reply);
    // Ascending order makes the last assignment below leave the highest shown id in
    // `lastChatID()`.
    std::ranges::sort(lines, {}, &ChatMsg::id);
    for (const auto& line : lines) {
        if (!blackList::holds(line.user_id, true)) {
            storePM(line);
            lastChatID() = line.id;
        }
    }
}

void Chat::storePM(const ChatMsg& line)
{
    lines_.insert(line.id, line);
    smallChat::showLine(lines_.last());
}

void Chat::sendReplay(const QString& message)
{
    // The channel is remembered because the player may switch before the reply. The line is then
    // not added to the other channel, though `sent` is still emitted.
    const int channel = chatChannel::current();
    GLOBAL::online("sendChat", ENV::URL_LOGISTICS, {{"message", message}, {"channel", channel}}, "sendReplay")
        .busy(sending_)
        .then(this, [this, channel](const Reply& reply) {
            emit sent();
            const auto lines = ChatMsg::storeJson(reply);
            if (!lines.isEmpty() && channel == chatChannel::current())
                storePM(lines.first());
        });
}

void Chat::changeChannel(int channel)
{
    platform::preferences::setInt("chatChannel", channel);
    clearMessages();
    getChat();
}

void Chat::switchPartChat()
{
    // Turns 0 into 1 and any other value into 0. It must be saved before `getChat`, which derives
    // the channel from it.
    platform::preferences::setInt("partChat", platform::preferences::getInt("partChat") == 0);
    clearMessages();
    getChat();
}

void Chat::deactivateChat()
{
    smallChat::stopChat();
    emit closeRequested();
}
