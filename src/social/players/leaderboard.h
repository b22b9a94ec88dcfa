#pragma once

#include "core/records/social.h"
#include "core/requests/request.h"
#include "core/screens/screen.h"

struct eachLeaderboard {
    ROW(eachLeaderboard)
    FIELD(int, position)
    FIELD(int, id)
    FIELD(int, user_id)
    FIELD(bool, partnership)
    FIELD(QString, name)
    FIELD(QString, avatar)
    FIELD(bool, own)
    FIELD(QString, value)
    FIELD(QString, picture) ///< Of what the value counts; empty for a level, which has a bar.
    FIELD(double, levelShare)

    static eachLeaderboard updateUI(const Leaderboards& lb, const QString& type, int pos);
    Q_INVOKABLE void openProfile() const;
};

class Leaderboard : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    ROWS(eachLeaderboard, rows);
    SHOWN(QString, type)
    {
        return type_;
    }
    SHOWN(QString, pageText);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    SHOWN(bool, hasEarlier)
    {
        return hasEarlier_;
    }
    SHOWN(bool, hasLater)
    {
        return hasLater_;
    }

    Q_INVOKABLE void askLeaderboard(const QString& type);
    /// "Next" is towards the top: it turns one page back, and prevPage() one page on.
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void prevPage();

private:
    void start() override { askLeaderboard("level"); }
    void getLeaderboard(int page);

    QString type_;
    int page_ = 1;
    bool hasEarlier_ = false;
    bool hasLater_ = false;
    Pending loading_;
};
