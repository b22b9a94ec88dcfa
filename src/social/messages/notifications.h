/*
 * Declares the notifications window, which loads its list as soon as it starts. Records are read
 * from the reply and then reduced to display rows.
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

struct Notification {
    RECORD(Notification)
    FIELD(int, id)
    FIELD(QString, notification)
    FIELD(qint64, last_update)
    FIELD(int, read)

    static QList<Notification> storeJson(const Json& response)
    {
        return response.list<Notification>("data.notifications");
    }
};

/* Holds what is drawn: the date is already text, and `unread` stands for a `read` of 0. */
struct eachNotification {
    ROW(eachNotification)
    FIELD(QString, text)
    FIELD(QString, date)
    FIELD(bool, unread)
};

class getNotifications : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(Notifications)

public:
    ROWS(eachNotification, rows);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }

private:
    void start() override { getNotificationsList(); }
    void getNotificationsList();

    Pending loading_;
};
