/*
 * Watches the focus and, when it returns in the "Game" scene, asks for a fleet update and 1.5
 * seconds later announces that things have settled.
 */
#include "core/apppaused.h"

#include "core/entries.h"
#include "core/screens/panels.h"
#include "core/session/user.h"
#include "platform/device.h"

AppPaused::AppPaused()
{
    // The exchange comes first, so wasAway_ stays right in every scene.
    platform::onFocusChange(this, [this](bool focused) {
        if (!std::exchange(wasAway_, !focused) || !focused || Panels::scene() != "Game")
            return;
        emit entries().startUpdate();
        platform::after(1500ms, this, [this] { updateTrucks(); });
        emit entries().focusReturned();
    });
}

void AppPaused::updateTrucks()
{
    emit entries().focusSettled();
    User::changed();
}
