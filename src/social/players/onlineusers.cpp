/*
 * Lists players by their last visit under two titles, the last 15 minutes and the time before
 * that. The split is made in one pass, which relies on the server sending the latest visitors
 * first.
 */
#include "social/players/onlineusers.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/text/labels.h"

void onlineUsers::start()
{
    GLOBAL::online("custom/getOnlinePlayers.php", ENV::URL_LOGISTICS, {{"print", "1"}}, "printUsersWait")
        .loads(loading_)
        .once()
        .then(this, [this](const Reply& reply) { printUsers(eachOnline::storeJson(reply)); });
}

void onlineUsers::printUsers(const QList<eachOnline>& users)
{
    constexpr int recentSeconds = 900;
    QList<eachOnlineUser> list{{.username = labels::last_15_mins, .recent = true}};
    bool recent = true;
    int pos = 0;
    for (const auto& user : users) {
        // The first player beyond the limit ends the recent group for good: 900 seconds still
        // count, 901 do not. Without such a player the second title is left out.
        if (recent && GLOBAL::server_time - user.last_online > recentSeconds) {
            recent = false;
            list.append({.username = labels::last_24_hours});
        }
        // Places run on across both groups, as titles take no number.
        list.append({user.username, QString::number(++pos), user.user_id, user.avatar, recent});
    }
    rows.show(list);
}
