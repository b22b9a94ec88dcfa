/*
 * Declares the list of players lately online in two shapes: the record as the server sends it, and
 * the row as it is shown. printUsers() turns one into the other and puts the group titles among
 * the players, so a single list carries both.
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

struct eachOnline {
    RECORD(eachOnline)
    FIELD(qint64, last_online)
    FIELD(int, user_id)
    FIELD(QString, avatar)
    FIELD(QString, username)

    static QList<eachOnline> storeJson(const Json& response) { return response.list<eachOnline>("data.users"); }
};

/// A player, or with an empty `pos` the title of a group.
struct eachOnlineUser {
    ROW(eachOnlineUser)
    FIELD(QString, username)
    FIELD(QString, pos)
    FIELD(int, user_id)
    FIELD(QString, avatar)
    FIELD(bool, recent)
};

class onlineUsers : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnlineUsers)

public:
    ROWS(eachOnlineUser, rows);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }

private:
    void start() override;
    void printUsers(const QList<eachOnline>& users);

    Pending loading_;
};
