#pragma once

#include "platform/audio.h"
#include "platform/preferences.h"

/// The stored volume is a whole number, so the sound is on or off.
namespace soundVolume {

inline int stored()
{
    return platform::preferences::getInt("soundVolume", 1);
}

inline void apply()
{
    platform::audio::setVolume(float(stored()));
}

inline void store(int volume)
{
    platform::preferences::setInt("soundVolume", volume);
    apply();
}

} // namespace soundVolume
