/*
 * Shows and edits the player's block list. Chat blocks and private message blocks share
 * `User::me.blackList` and are told apart by a flag, so lookup, drawing and removal all filter by
 * it. A removal goes from the dialog to the server, and the local list changes only after the
 * reply.
 */
#include "social/messages/blacklist.h"

#include "core/global.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"

namespace {

auto entryOf(int userId, bool inChat)
{
    // Both values are copied because the lambda is returned, and references to the parameters
    // would dangle.
    return [=](const BlackList& entry) { return entry.blocked_id == userId && entry.chat == int(inChat); };
}

} // namespace

bool blackList::holds(int userId, bool inChat)
{
    return std::ranges::any_of(User::me.blackList, entryOf(userId, inChat));
}

QString blackList::title() const
{
    return labels::black_list + " - " + (chat ? labels::chat : labels::private_messages);
}

void blackList::draw()
{
    QList<eachBlackList> blocked;
    for (const auto& entry : User::me.blackList) {
        if (entry.chat == int(chat))
            blocked.append({entry.blocked_id, entry.blocked_user});
    }
    rows.show(blocked);
}

void blackList::askForRemove(int userId) const
{
    // The flag is copied when the question is asked, so the answer applies to the list that was
    // shown then.
    messages::printDialogPopup([userId, inChat = chat] { removeBlackList(userId, inChat); }, {},
                               chat ? labels::remove_black_list_chat_msg : labels::remove_black_list_pm_msg,
                               labels::ok);
}

void blackList::removeBlackList(int userId, bool inChat)
{
    GLOBAL::online("removeUserFromBlacklist", ENV::URL_LOGISTICS, {{"blocked_id", userId}, {"chat", int(inChat)}},
                   "removeBlackList")
        .modal()
        .then([=](const Reply&) { User::me.blackList.removeIf(entryOf(userId, inChat)); });
}
