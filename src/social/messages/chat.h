#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "social/messages/eachpm.h"

/// The chat window: the latest lines of one channel, kept current.
class Chat : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    ROWS(eachPM, rows);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    SHOWN(bool, sending)
    {
        return bool(sending_);
    }
    /// Empty in a region that has only one.
    SHOWN(QStringList, channels);
    SHOWN(int, publicChannel);
    SHOWN(bool, hasPartnership);
    SHOWN(bool, partChat);

    Q_INVOKABLE void sendReplay(const QString& message);
    Q_INVOKABLE void changeChannel(int channel);
    Q_INVOKABLE void switchPartChat();
    Q_INVOKABLE void deactivateChat();

signals:
    void sent();

private:
    void start() override;
    void draw() override;
    void getChat();
    void clearMessages();
    void checkNewChatMessages();
    void getNewMessages();
    void receive(const Reply& reply);
    void storePM(const ChatMsg& line);

    /// By id, so that each shows once and in order, whichever reply brought it.
    QMap<qint64, ChatMsg> lines_;
    Pending loading_, fetching_, sending_;
    platform::Timer checks_;
};
