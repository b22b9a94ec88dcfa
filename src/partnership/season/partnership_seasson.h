/*
 * Declares the season tab and its two kinds of rows. The milestones are kept in milestones_ and
 * drawn from there, because a claim changes them after loading; the leaderboard is not kept apart
 * from its rows.
 */
#pragma once

#include "partnership/partnership.h"

// updateUI() fills a row from the reply, except for claiming, which draw() sets.
struct eachMilestone {
    ROW(eachMilestone)
    FIELD(int, place)
    FIELD(QString, milestoneText)
    FIELD(double, fill)
    FIELD(QString, picture)
    FIELD(QString, rewardAmount)
    FIELD(int, stars)
    FIELD(bool, claimable)
    FIELD(bool, claimed)
    FIELD(bool, cannotClaim)
    FIELD(bool, claiming)

    /// `milestone` is "points|kind|amount"; any other text gives a row that has only its number.
    static eachMilestone updateUI(int place, qint64 exp, const QString& milestone, const QString& claimStatus);
};

// One partnership in the ranking; own marks the one the player belongs to.
struct eachPartLeaderboard {
    ROW(eachPartLeaderboard)
    FIELD(int, place)
    FIELD(int, part_id)
    FIELD(QString, emblem)
    FIELD(QString, partName)
    FIELD(QString, exp)
    FIELD(bool, own)
};

/// The season's milestones and its leaderboard.
class partnership_seasson : public PartnershipTab {
    Q_OBJECT
    QML_NAMED_ELEMENT(PartnershipSeason)

public:
    SHOWN(QString, seasson_ending_text)
    {
        return ending_;
    }
    SHOWN(QString, score)
    {
        return score_;
    }
    ROWS(eachMilestone, milestones);
    ROWS(eachPartLeaderboard, leaderboard);

    Q_INVOKABLE void claimReward(int place);

    // Needs no season data, just the seconds that are left.
    static QString endingText(qint64 secondsLeft);

private:
    void start() override { getPartMilestones(); }
    void draw() override;
    void getPartMilestones();
    void printSeason(const Reply& reply);

    QString ending_, score_;
    // Ordered by place without gaps, since claimReward() finds a milestone at place - 1.
    QList<eachMilestone> milestones_;
    // By place, counted from 1 like the rows.
    QHash<int, Pending> claims_;
};
