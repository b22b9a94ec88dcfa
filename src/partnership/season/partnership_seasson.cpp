/*
 * Shows the season's milestones, leaderboard and remaining time, and claims milestone rewards.
 * printSeason() reads the whole reply, keeps the milestones as finished rows in milestones_ and
 * fills the leaderboard directly. draw() then adds to each milestone whether its claim is under
 * way. A successful claim first applies the reward to the session and then marks the milestone as
 * claimed.
 */
#include "partnership/season/partnership_seasson.h"

#include "core/records/social.h"
#include "core/session/rewards.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

constexpr int milestoneCount = 15;
constexpr qint64 hour = 3600;
constexpr qint64 day = 24 * hour;

// Looks the reward up by name and fills in picture, amount and stars. "distance" with "250" shows
// "250km"; "refuel" shows a picture alone. A name that is not in the table leaves the three fields
// as they were.
void setRewards(eachMilestone& row, const QString& reward, const QString& amount)
{
    struct Kind {
        const char* name;
        const char* picture;
        /// What follows the amount; null for a reward that shows none.
        const char* unit = nullptr;
        bool rated = false;
    };
    // An empty unit and a missing one differ: money has "" and shows the bare amount, while sleep
    // has null and shows none.
    constexpr Kind kinds[] = {{"money", "money", ""},
                              {"cards", "cards", ""},
                              {"distance", "distance", "km"},
                              {"premiumdrivers", "premium_drivers", "h"},
                              {"premiumtable", "premium_table", "h"},
                              {"refuel", "refuel"},
                              {"sleep", "sleep"},
                              {"driver", "driver", nullptr, true},
                              {"truck", "truck", nullptr, true}};
    for (const Kind& kind : kinds) {
        if (reward != kind.name)
            continue;
        row.picture = QString("rewards/") + kind.picture;
        row.rewardAmount = kind.unit ? amount + kind.unit : QString();
        // For a driver or a truck the amount is a number of stars: "4" gives 4. Above 5, or for
        // text that is no number, the row gets 0.
        row.stars = kind.rated && amount.toInt() <= 5 ? amount.toInt() : 0;
    }
}

// Brings the session in line with a reward the server has granted. The names are those of the
// claim reply and are not all the same as in setRewards(), so the two lists must be kept apart.
// Premium time comes in hours and is added in seconds: 2 becomes 7200.
void applyReward(const Reply& reply)
{
    const QString reward = reply.text("data.reward");
    if (reward == "money")
        rewards::addMoney(reply.whole("data.value"));
    else if (reward == "p_drivers")
        rewards::extendPremium(&UserDB::premium_drivers, reply.integer("data.value") * hour);
    else if (reward == "p_table")
        rewards::extendPremium(&UserDB::premium_table, reply.integer("data.value") * hour);
    else if (reward == "refill")
        rewards::refuelTrucks();
    else if (reward == "sleep")
        rewards::restDrivers();
    else if (reward == "forward")
        rewards::moveTrucksForward(250);
    else if (reward == "driver")
        rewards::addDriver(reply, "data.driver");
    else if (reward == "truck")
        rewards::addTruck(reply, "data.truck");
    UI::updateHeader();
}

} // namespace

eachMilestone eachMilestone::updateUI(int place, qint64 exp, const QString& milestone, const QString& claimStatus)
{
    // place counts from 0 here and from 1 in the row.
    eachMilestone row{.place = place + 1};
    const QStringList parts = milestone.split('|');
    bool readable = false;
    // split() returns at least one part even for an empty text, so the first can be read before
    // the number of parts is checked. "1500|money|20000" gives 1500 points, and with 750 earned
    // the bar is filled by the share of 750 in 1500.
    const qint64 points = parts[0].toLongLong(&readable);
    if (!readable || parts.size() < 3)
        return row;
    row.milestoneText = format::grouped(points);
    row.fill = format::share(double(exp), double(points));
    setRewards(row, parts[1], parts[2]);
    // The status is one character of the member's claims. Anything but these three, such as an
    // empty text, leaves all three flags false.
    row.claimable = claimStatus == "0";
    row.claimed = claimStatus == "1";
    row.cannotClaim = claimStatus == "n";
    return row;
}

QString partnership_seasson::endingText(qint64 secondsLeft)
{
    // The limits are exclusive and the divisions round down: 200000 seconds give 2 days, 100000
    // one day, and exactly 86400 give 24 hours. Anything up to 3600, a negative value too, reads
    // as one hour.
    const QString time = secondsLeft > 2 * day ? QString::number(secondsLeft / day) + " " + labels::days
                         : secondsLeft > day   ? labels::one_day
                         : secondsLeft > hour  ? QString::number(secondsLeft / hour) + " " + labels::hours
                                               : labels::one_hour;
    return QString(labels::seasson_end_in).replace("%time%", time);
}

void partnership_seasson::getPartMilestones()
{
    partnership::post("getPartnershipMilestones", "getPartMilestonesWait")
        .loads(response)
        .then(this, [this](const Reply& reply) { printSeason(reply); });
}

void partnership_seasson::printSeason(const Reply& reply)
{
    // All is read before anything changes, so that an unreadable value leaves no tab half filled.
    const qint64 exp = reply.whole("data.partnership.current_score");
    const qint64 ending = reply.whole("data.session_ending");
    const QString claims = reply.text("data.member.claims");
    const auto ranked = Leaderboards::storeJson(reply);
    QList<eachMilestone> rows;
    // The reply numbers the milestones from 1, while the claims hold one character for each,
    // counted from 0: i = 4 reads milestone 5 and the character at index 4. If the claims are
    // shorter, mid() returns an empty text.
    for (int i = 0; i < milestoneCount; ++i)
        rows.append(
            eachMilestone::updateUI(i, exp, reply.text(QString("data.milestones.%1").arg(i + 1)), claims.mid(i, 1)));
    score_ = format::grouped(exp);
    milestones_ = rows;
    // Places follow the order of the ranked list; the counter is raised before use, so the first
    // is 1.
    int place = 0;
    leaderboard.show(ranked, [&place](const Leaderboards& part) {
        return eachPartLeaderboard{++place,
                                   part.id,
                                   partnership::emblem(part.id),
                                   part.name,
                                   format::grouped(part.current_score),
                                   part.id == User::me.part_id};
    });
    // The reply gives a point in time, from which the current server time is taken to get the
    // seconds left.
    ending_ = endingText(ending - GLOBAL::server_time);
}

void partnership_seasson::draw()
{
    // The stored rows stay without the claiming flag; it is set on a copy at each draw, from the
    // state in claims_.
    milestones.show(milestones_, [this](eachMilestone row) {
        row.claiming = bool(claims_.value(row.place));
        return row;
    });
}

// place is the row's number, counted from 1. applyReward() is a handler without this tab as its
// receiver, since the reward belongs to the session and not to the screen.
void partnership_seasson::claimReward(int place)
{
    partnership::post("claimMilestone", "claimRewardWait", {{"milestone", place}})
        .busy(claims_[place])
        .then(applyReward)
        .then(this, [this, place](const Reply&) {
            // Place 1 is at index 0. Both flags change together, so the milestone cannot show as
            // claimable and claimed at once.
            milestones_[place - 1].claimable = false;
            milestones_[place - 1].claimed = true;
        });
}
