/*
 * Fills two tabs of the coffee house and opens the social panels from their entry points. Only
 * openProfile carries a number, which reaches its panel as userId; the other panels open without
 * properties.
 */
#include "app/wiring/wiring.h"
#include "buildings/buildingframe.h"
#include "core/records/catalogue.h"

void wireSocial()
{
    BuildingFrame::placeTab(BuildingType::CoffeHouse, 2, "Social/TableTab");
    BuildingFrame::placeTab(BuildingType::CoffeHouse, 3, "Social/RedeemTab");

    answerWithPanel(&Entries::openProfile, "Social/ProfilePanel", "userId");
    answerWithPanel(&Entries::openPrivateMessages, "Social/MessagesWindow");
    answerWithPanel(&Entries::openNotifications, "Social/NotificationsWindow");
    answerWithPanel(&Entries::openOnlinePlayers, "Social/OnlineWindow");
    answerWithPanel(&Entries::openLeaderboard, "Social/LeaderboardWindow");
    answerWithPanel(&Entries::openAvatars, "Social/AvatarsWindow");
    answerWithPanel(&Entries::openAchievements, "Social/AchievementsWindow");
}
