/*
 * Loads the notifications, turns them into rows with readable dates, and clears the alert.
 */
#include "social/messages/notifications.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/env.h"
#include "core/text/timeago.h"

void getNotifications::getNotificationsList()
{
    GLOBAL::online("getNotifications", ENV::URL_LOGISTICS, {}, "getNotificationsListWait")
        .loads(loading_)
        .then(this, [this](const Reply& reply) {
            rows.show(Notification::storeJson(reply), [](const Notification& one) {
                return eachNotification{one.notification, timeAgo::notification(one.last_update), one.read == 0};
            });
            // Sent only from the reply handler, after the rows are filled, so the alert is not
            // cleared merely by asking.
            emit entries().hideNotifAlert();
        });
}
