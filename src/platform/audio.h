#pragma once

#include <QString>

/// Sounds are named after their files in assets/sounds, without ".wav".
namespace platform::audio {

/// Opens the sound device. Until then, as in tests, every sound is silent.
void enable();

/// The volume of everything, 0 to 1.
void setVolume(float volume);
float volume();

/// Plays a short clip; clips may overlap.
void play(const QString& name);
/// Plays `name` in a loop for the rest of the run.
void playMusic(const QString& name);

} // namespace platform::audio
