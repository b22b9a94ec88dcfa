/*
 * Connects the entry points for level-ups, rewards and premium to their panels. A rewarded video
 * goes to InitializeAdsScript, along with the object that asked for it.
 */
#include "app/wiring/wiring.h"
#include "rewards/levelup.h"
#include "rewards/video/initializeadsscript.h"

void wireRewards()
{
    answer(&Entries::openLevelUp, levelUp::openPanel);
    answerWithPanel(&Entries::openClockPoints, "Rewards/ClockPointsPopup");
    answerWithPanel(&Entries::openPremium, "Rewards/PremiumPanel");
    answerWithPanel(&Entries::openCalendar, "Rewards/CalendarPanel");
    answer(&Entries::showRewardedVideo, [](QObject* asker, const QString& place) {
        processState<InitializeAdsScript>().ShowRewardedVideo(asker, place);
    });
}
