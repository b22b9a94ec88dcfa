/*
 * Plays clips through QSoundEffect objects that are children of one mixer and carry the clip's
 * name, so the mixer's children are themselves the pool of players. While mixer is null, nothing
 * plays. The volume is kept apart from the mixer, so a value set before enable reaches the effects
 * created later.
 */
#include "platform/audio.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace platform::audio {
namespace {

constexpr int mostVoicesPerClip = 5;

QPointer<QObject> mixer;
float globalVolume = 1;

/// A player of this clip that is idle, or the oldest one when all are in use.
QSoundEffect* voice(const QString& name)
{
    const auto voices = mixer->findChildren<QSoundEffect*>(name);
    for (auto* known : voices) {
        if (!known->isPlaying())
            return known;
    }
    // With five voices busy, a sixth play takes over the first instead of adding another.
    if (voices.size() >= mostVoicesPerClip)
        return voices.first();

    auto* fresh = new QSoundEffect(mixer);
    fresh->setObjectName(name);
    fresh->setSource(QUrl("qrc:/sounds/" + name + ".wav"));
    fresh->setVolume(globalVolume);
    return fresh;
}

} // namespace

void enable()
{
    mixer = new QObject(QCoreApplication::instance());
    // The QPointer turns null on this deletion, so later calls do nothing.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete mixer; });
}

void setVolume(float volume)
{
    globalVolume = std::clamp(volume, 0.F, 1.F);
    if (!mixer)
        return;
    for (auto* effect : mixer->findChildren<QSoundEffect*>())
        effect->setVolume(globalVolume);
}

float volume()
{
    return globalVolume;
}

void play(const QString& name)
{
    if (mixer && globalVolume > 0)
        voice(name)->play();
}

void playMusic(const QString& name)
{
    // An effect of this name means that the music was started before. Unlike play, this also
    // starts at volume 0, so the music is heard once the volume is raised.
    if (!mixer || mixer->findChild<QSoundEffect*>(name))
        return;
    auto* music = voice(name);
    music->setLoopCount(QSoundEffect::Infinite);
    music->play();
}

} // namespace platform::audio
