/*
 * Fills a fixed list of seven achievement rows, first bare and then with the figures of the
 * server's reply. start() shows the rows before the request goes out, and the reply passes through
 * the same function, so kinds, order and titles come from one table.
 */
#include "social/players/achievements.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"

void Achievements::start()
{
    printAchievements({});
    getAchievements();
}

void Achievements::getAchievements()
{
    GLOBAL::online("getAchievements", ENV::URL_LOGISTICS, {}, "getAchievementsWait")
        .loads(loading_)
        .then(this, [this](const Reply& reply) { printAchievements(reply.at("data.achievements")); });
}

void Achievements::printAchievements(const Json& achievements)
{
    const QList<eachAchievement> kinds{{"total_km", labels::total_distance}, {"total_routes", labels::finished_routes},
                                       {"tickets", labels::tickets},         {"crashes", labels::crashes},
                                       {"total_spent", labels::total_spent}, {"total_wages", labels::spent_wages},
                                       {"total_krz", labels::spent_krz}};
    rows.show(kinds, [&](eachAchievement row) {
        const Json figures = achievements.at(row.kind);
        // A kind without figures, as each one is on the first call with empty Json, keeps just its
        // title.
        if (!figures.exists())
            return row;
        const double current = figures.text("current").toDouble();
        const double next = figures.text("next").toDouble();
        // The distance row alone is converted to miles: 1000 of 5000 km becomes 621 of 3105. The
        // share below uses the unscaled figures, since the factor would cancel out.
        const double unit = row.kind == "total_km" && !ENV::metric ? 0.621 : 1;
        row.level = figures.text("level");
        row.value = format::fixed(current * unit, 0) + " / " + format::fixed(next * unit, 0);
        row.progress = format::share(current, next);
        return row;
    });
}
