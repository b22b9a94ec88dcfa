#pragma once

#include "core/records/social.h"
#include "core/screens/screen.h"

/// The strip on the base that shows the newest chat line and opens the chat window.
class smallChat : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SmallChat)

public:
    static void stopChat();
    /// For the chat window, whose lines are shown here in full.
    static void showLine(const ChatMsg& line);
    /// The channel has changed, and what was known of the old one no longer counts.
    static void forgetLine();

    /// False until there is a company.
    SHOWN(bool, present);
    SHOWN(bool, expanded);
    /// The strip's text in two parts: the name with its colon, and what follows.
    SHOWN(QString, writer);
    SHOWN(QString, message);

    Q_INVOKABLE void clickChat();

private:
    void start() override;
    void firstSetChat();
    void startChat();
    void startChecks(platform::Duration first);
    void checkNewChatMessages();
    void getLastMessage();

    platform::Timer checks_;
};
