#pragma once

#include "core/screens/screen.h"

struct eachBlackList {
    ROW(eachBlackList)
    FIELD(int, user_id)
    FIELD(QString, username)
};

/// The players blocked in the chat, or those blocked for private messages.
class blackList : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockedPlayers)

public:
    static bool holds(int userId, bool inChat);

    STATE(bool, chat)
    {};
    ROWS(eachBlackList, rows);
    SHOWN(QString, title);

    Q_INVOKABLE void askForRemove(int userId) const;

private:
    static void removeBlackList(int userId, bool inChat);
    void draw() override;
};
