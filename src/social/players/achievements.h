/*
 * Holds the row and the screen for a player's achievements: one request fills the rows, and its
 * pending state is what the screen reports as loading.
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

struct eachAchievement {
    ROW(eachAchievement)
    FIELD(QString, kind)
    FIELD(QString, title)
    FIELD(QString, level)
    FIELD(QString, value)
    FIELD(double, progress)
};

class Achievements : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    ROWS(eachAchievement, rows);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }

private:
    void start() override;
    void getAchievements();
    void printAchievements(const Json& achievements);

    Pending loading_;
};
