/*
 * Runs the private message window and the form for a new message. `latest_` holds the last message
 * of each conversation, and `messages_` those of the open one, which `open_` describes. Opening
 * looks the other player up in `latest_`, marks that message read and loads the thread. A sent
 * message updates both stores, and the separate form refreshes the window through a process-wide
 * pointer.
 */
#include "social/messages/privatemessages.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"

eachConversation eachConversation::updateUI(const PM& latest)
{
    const auto row = eachPM::updateUI(latest);
    // The row is about the other player: the sender of a received message, the receiver of one's
    // own. Own texts get a prefix to tell them apart.
    if (!row.own)
        return {row.user_id, row.user_name, row.avatar, row.message, row.time, row.unread};
    return {latest.receiver_id,
            latest.receiver_name,
            latest.receiver_avatar,
            labels::you.toUpper() + ": " + latest.text,
            row.time,
            row.unread};
}

void PrivateMessages::refreshConversations()
{
    // A `QPointer` becomes null when its window is destroyed, so this does nothing once the window
    // is gone.
    if (const auto& window = processState<QPointer<PrivateMessages>>())
        window->getConversations();
}

void PrivateMessages::start()
{
    processState<QPointer<PrivateMessages>>() = this;
    getConversations();
}

void PrivateMessages::draw()
{
    conversations.show(latest_, eachConversation::updateUI);
    pms.show(messages_, eachPM::updateUI);
}

void PrivateMessages::getConversations()
{
    GLOBAL::online("getPMConversations", ENV::URL_LOGISTICS, {}, "getConversations")
        .loads(listing_)
        .then(this, [this](const Reply& reply) {
            latest_ = PM::storeJson(reply);
            conversations.clear();
            emit entries().hidePmAlert();
        });
}

PM* PrivateMessages::latestWith(int other_id)
{
    // Comparing by the converted row finds the conversation whichever side wrote last. The
    // returned pointer leads into `latest_` and must not be kept across a reload of the list.
    const auto found =
        std::ranges::find(latest_, other_id, [](const PM& one) { return eachConversation::updateUI(one).other_id; });
    return found == latest_.end() ? nullptr : &*found;
}

void PrivateMessages::getOneConversation(int other_id)
{
    PM* latest = latestWith(other_id);
    if (!latest)
        return;
    // Loading the open conversation again skips the closing, which would emit `draftEnded`.
    if (other_id != open_.other_id)
        closeConversation();
    // Marked before the copy is made, so that both the list and `open_` show it as read without
    // waiting for the reply.
    latest->readed = 1;
    open_ = eachConversation::updateUI(*latest);
    GLOBAL::online("getPMConversation", ENV::URL_LOGISTICS, {{"other_user_id", other_id}}, "getOneConversation")
        .loads(opening_)
        .then(this, [this](const Reply& reply) {
            for (const auto& message : PM::storeJson(reply))
                storePM(message);
        });
}

void PrivateMessages::refreshOneConversation(int other_id)
{
    // Only the messages are emptied. `open_` keeps its id, so `getOneConversation` sees the same
    // conversation and leaves the draft alone.
    messages_.clear();
    pms.clear();
    getOneConversation(other_id);
}

void PrivateMessages::storePM(const PM& message)
{
    // A message that is already there is replaced, so loading a thread again makes no duplicates.
    messages_.insert(message.id, message);
}

void PrivateMessages::closeConversation()
{
    opening_.forget();
    open_ = {};
    messages_.clear();
    pms.clear();
    emit draftEnded();
}

void PrivateMessages::sendReplay(const QString& message)
{
    // Messages are addressed by user name, taken from the thread's first message. The conversion
    // gives the other player's name whoever wrote it.
    const QString to_username = messages_.isEmpty() ? QString() : eachConversation::updateUI(messages_.first()).user;
    GLOBAL::online("sendPM", ENV::URL_LOGISTICS, {{"to", to_username}, {"message", message}}, "sendReplay")
        .busy(sending_)
        .announce()
        .then(this, [this, other_id = open_.other_id](const Reply& reply) {
            // The id was captured on sending. If another conversation has been opened since, its
            // draft and messages are left alone, but the list entry below is still updated.
            const bool stillOpen = other_id == open_.other_id;
            if (stillOpen)
                emit draftEnded();
            const auto sent = PM::storeJson(reply);
            if (sent.isEmpty())
                return;
            if (stillOpen)
                storePM(sent.first());
            // Looked up afresh, because the list may have been reloaded while the message was
            // being sent.
            if (PM* latest = latestWith(other_id))
                *latest = sent.first();
        });
}

void sendPM::sendNewPM(const QString& to, const QString& message)
{
    GLOBAL::online("sendPM", ENV::URL_LOGISTICS, {{"to", to}, {"message", message}}, "sendNewPM")
        .busy(sending_)
        .announce()
        .then([](const Reply&) { PrivateMessages::refreshConversations(); })
        .then(this, [this](const Reply&) { emit closeRequested(); });
}
