/*
 * Turns a chat line or a private message into one common kind of row, and lets the row's writer be
 * blocked. The `chat` flag set during conversion later picks the dialog's text and the list that
 * the block belongs to.
 */
#include "social/messages/eachpm.h"

#include "core/global.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "core/text/timeago.h"
#include "social/messages/blacklist.h"

eachPM eachPM::updateUIChat(const ChatMsg& line)
{
    // `unread` is not set, so it keeps its default.
    return {.user_id = line.user_id,
            .user_name = line.user,
            .avatar = line.avatar,
            .message = line.message,
            .time = timeAgo::message(line.date),
            .own = line.user_id == User::me.RUNNING_ID,
            .premium = line.premium == 1,
            .chat = true};
}

eachPM eachPM::updateUI(const PM& message)
{
    // Only messages addressed to the player count as unread. One that the player sent and the
    // receiver has not opened is not marked.
    return {.user_id = message.sender_id,
            .user_name = message.sender_name,
            .avatar = message.sender_avatar,
            .message = message.text,
            .time = timeAgo::message(message.time),
            .own = message.sender_id == User::me.RUNNING_ID,
            .unread = message.readed == 0 && message.receiver_id == User::me.RUNNING_ID};
}

void eachPM::askForBlackList() const
{
    // The callback holds a copy of the row, so it does not depend on the list staying unchanged
    // while the dialog is open.
    messages::printDialogPopup([row = *this] { row.addBlackList(); }, {},
                               chat ? labels::add_black_list_chat_msg : labels::add_black_list_pm_msg, labels::ok);
}

void eachPM::addBlackList() const
{
    const BlackList entry{.blocked_id = user_id, .blocked_user = user_name, .chat = chat};
    GLOBAL::online("addUserToBlacklist", ENV::URL_LOGISTICS,
                   {{"blocked_id", entry.blocked_id}, {"blocked_user", entry.blocked_user}, {"chat", entry.chat}},
                   "addBlackList")
        .modal()
        .then([entry](const Reply&) {
            // Tested when the reply arrives, so confirming the same block twice adds one entry
            // only.
            if (!blackList::holds(entry.blocked_id, entry.chat))
                User::me.blackList.append(entry);
        });
}
