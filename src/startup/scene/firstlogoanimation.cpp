/*
 * Applies the stored volume before the music starts, then moves the logo after 800 ms and lifts
 * the curtain after 2200 ms.
 */
#include "startup/scene/firstlogoanimation.h"

#include "platform/audio.h"
#include "startup/settings/soundvolume.h"

void first_logo_animation::start()
{
    soundVolume::apply();
    platform::audio::playMusic("start_music");
    platform::after(800ms, this, [this] { startMoveLogo(); });
    platform::after(2200ms, this, [this] { hideBg(); });
}
