/*
 * Runs the level-up sequence: the drivers are rested before the change is announced, so redraws
 * read the new state.
 */
#include "rewards/levelup.h"

#include "core/screens/panels.h"
#include "core/session/rewards.h"
#include "core/session/user.h"
#include "platform/audio.h"

void levelUp::openPanel()
{
    rewards::restDrivers();
    User::changed();
    platform::audio::play("fanfare");
    Panels::open("Rewards/LevelUpPanel", {{"level", QString::number(User::me.level)}});
}
