/*
 * Declares the avatar chooser, whose tiles are rebuilt by draw() for the chosen tab, with the
 * player's current picture marked.
 */
#pragma once

#include "core/screens/screen.h"

struct eachAvatar {
    ROW(eachAvatar)
    FIELD(QString, raw)
    FIELD(bool, selected)
};

class avatars : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(Avatars)

public:
    /// 1 for the men, 2 for the women.
    STATE(int, tab)
    {1};
    ROWS(eachAvatar, tiles);

    Q_INVOKABLE static void clickAvatar(const QString& raw);

private:
    void draw() override;
};
