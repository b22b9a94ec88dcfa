#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "social/messages/eachpm.h"

struct eachConversation {
    ROW(eachConversation)
    FIELD(int, other_id)
    FIELD(QString, user)
    FIELD(QString, avatar)
    FIELD(QString, message)
    FIELD(QString, time)
    FIELD(bool, unread)

    static eachConversation updateUI(const PM& latest);
};

/// The list of conversations, and the one that is open.
class PrivateMessages : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Reloads the list, if the window is open.
    static void refreshConversations();

    ROWS(eachConversation, conversations);
    ROWS(eachPM, pms);
    /// Its `other_id` is 0 while none is open.
    SHOWN(eachConversation, open)
    {
        return open_;
    }
    SHOWN(bool, listing)
    {
        return bool(listing_);
    }
    SHOWN(bool, opening)
    {
        return bool(opening_);
    }
    SHOWN(bool, sending)
    {
        return bool(sending_);
    }

    Q_INVOKABLE void getConversations();
    Q_INVOKABLE void getOneConversation(int other_id);
    /// Loads the open conversation afresh, keeping what is being typed.
    Q_INVOKABLE void refreshOneConversation(int other_id);
    Q_INVOKABLE void closeConversation();
    Q_INVOKABLE void sendReplay(const QString& message);

signals:
    void draftEnded();

private:
    void start() override;
    void draw() override;
    void storePM(const PM& message);
    PM* latestWith(int other_id);

    QList<PM> latest_;
    QMap<int, PM> messages_;
    eachConversation open_;
    Pending listing_, opening_, sending_;
};

/// The form for a message to any user name.
class sendPM : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SendPM)

public:
    SHOWN(bool, sending)
    {
        return bool(sending_);
    }

    Q_INVOKABLE void sendNewPM(const QString& to, const QString& message);

private:
    Pending sending_;
};
