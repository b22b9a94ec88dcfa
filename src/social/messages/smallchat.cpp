/*
 * Runs the one-line mini-chat. Its text and last seen id live in process state, because the chat
 * window also writes there through `showLine` and `forgetLine`. The "activeChat" preference
 * decides whether the timer runs, and a running timer is what counts as expanded. Each check asks
 * for the latest line if there may be a newer one, and `showNewest` decides what becomes visible.
 */
#include "social/messages/smallchat.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/header/headerui.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "platform/preferences.h"
#include "social/messages/blacklist.h"
#include "social/messages/chatchannel.h"

namespace {

constexpr int longestText = 90;

struct Strip {
    qint64 lastChatID = 0;
    QString lastMsgText;
    // How many leading characters of `lastMsgText` are the name and its ": ", where `writer` and
    // `message` split it.
    qsizetype writerLength = 0;
};

Strip& strip()
{
    return processState<Strip>();
}

void showNewest(const QList<ChatMsg>& lines)
{
    if (lines.isEmpty()) {
        // An empty reply clears the text but keeps the id, so the next check still compares with
        // the last line seen.
        strip() = {.lastChatID = strip().lastChatID};
        return;
    }
    const ChatMsg& line = lines.first();
    // Advanced even for a blocked writer, so the same hidden line is not fetched at every check of
    // a public channel.
    strip().lastChatID = line.id;
    // A reference, so it already holds the new line after `showLine` below. The limit counts the
    // name too: a longer text becomes 90 characters plus "...".
    QString& text = strip().lastMsgText;
    if (!blackList::holds(line.user_id, true)) {
        smallChat::showLine(line);
        if (text.size() > longestText)
            text = text.left(longestText) + "...";
    } else if (text.isEmpty()) {
        // Used only when there is nothing to show; otherwise the earlier line stays.
        text = labels::hidden_message;
    }
}

} // namespace

void smallChat::stopChat()
{
    // Saved before the signal, because `firstSetChat` reads it to decide whether to stop the
    // checks.
    platform::preferences::setInt("activeChat", 0);
    emit entries().firstSetChat();
}

void smallChat::showLine(const ChatMsg& line)
{
    strip().lastMsgText = chatChannel::oneLine(line);
    // The 2 covers ": ". For "abc: hi" the length is 5, which gives the writer "abc: " and the
    // message "hi".
    strip().writerLength = line.user.size() + 2;
}

void smallChat::forgetLine()
{
    strip() = {};
}

bool smallChat::present() const
{
    return processState<HeaderUI>().shown();
}

bool smallChat::expanded() const
{
    return checks_.active();
}

QString smallChat::writer() const
{
    return strip().lastMsgText.left(strip().writerLength);
}

QString smallChat::message() const
{
    return strip().lastMsgText.mid(strip().writerLength);
}

void smallChat::start()
{
    connect(&entries(), &Entries::firstSetChat, this, &smallChat::firstSetChat);
    if (present())
        firstSetChat();
}

void smallChat::firstSetChat()
{
    // The default of 1 makes the mini-chat active until the player turns it off.
    if (platform::preferences::getInt("activeChat", 1) == 1)
        startChecks(200ms);
    else
        checks_.stop();
    refresh();
}

void smallChat::clickChat()
{
    // The first click on a collapsed mini-chat expands it, and the next opens the window.
    if (expanded())
        Panels::open("Social/ChatWindow");
    else
        startChat();
}

void smallChat::startChat()
{
    platform::preferences::setInt("activeChat", 1);
    startChecks(100ms);
    refresh();
}

void smallChat::startChecks(platform::Duration first)
{
    // A timer already running is left alone, so repeated signals do not restart its 15-second
    // rhythm.
    if (!checks_.active())
        checks_.every(first, 15s, [this] { checkNewChatMessages(); });
}

void smallChat::checkNewChatMessages()
{
    chatChannel::whenNewerThan(strip().lastChatID, this, [this] { getLastMessage(); });
}

void smallChat::getLastMessage()
{
    // Remembered so that a reply for a channel left meanwhile is dropped and changes neither text
    // nor id.
    const int channel = chatChannel::current();
    GLOBAL::online("custom/getChat.php", ENV::URL_LOGISTICS, {{"limit", 1}, {"channel", channel}}, "getLastMessage")
        .once()
        .silent()
        .then(this, [channel](const Reply& reply) {
            if (channel == chatChannel::current())
                showNewest(ChatMsg::storeJson(reply));
        });
}
