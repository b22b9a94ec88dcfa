#pragma once

#include "core/records/social.h"
#include "core/screens/rows.h"

/// A chat line or a private message, as its row shows it.
struct eachPM {
    ROW(eachPM)
    FIELD(int, user_id)
    FIELD(QString, user_name)
    FIELD(QString, avatar)
    FIELD(QString, message)
    FIELD(QString, time)
    FIELD(bool, own)
    FIELD(bool, premium)
    FIELD(bool, unread)
    FIELD(bool, chat)

    static eachPM updateUIChat(const ChatMsg& line);
    static eachPM updateUI(const PM& message);

    Q_INVOKABLE void askForBlackList() const;
    void addBlackList() const;
};
