/*
 * Simulates a rewarded clip with one timer and a start time. startedAt_ is set only while a clip
 * runs; timer_ measures first the clip and then the pause after it, which is why isReady needs to
 * ask only whether the timer is active.
 */
#include "platform/ads.h"

#include "platform/device.h"

#include <QRegularExpression>

namespace platform {

Ads::Ads()
{
    onFocusChange(this, [this](bool focused) {
        if (!focused)
            end(Result::Failed);
    });
}

void Ads::initialize(const QString& appId, bool testMode)
{
    known_ = QRegularExpression("^[0-9]{7}$").match(appId).hasMatch();
    testMode_ = testMode;
}

bool Ads::isReady(const QString& placement) const
{
    return known_ && placement == "rewardedVideo" && !timer_.active();
}

void Ads::show(const QString& placement)
{
    if (!isReady(placement))
        return;
    startedAt_ = now();
    timer_.once(clipLength, [this] { end(Result::Finished); });
    emit started();
}

void Ads::end(Result result)
{
    // Testing and clearing in one step lets each clip end once: losing the focus with no clip
    // running emits nothing.
    if (!std::exchange(startedAt_, std::nullopt))
        return;
    timer_.once(testMode_ ? 0ms : loadingTime, [] {});
    emit finished(result);
}

Duration Ads::played() const
{
    // Capped at the clip's length, which is also the answer when no clip is playing.
    return startedAt_ ? std::min(now() - *startedAt_, clipLength) : clipLength;
}

} // namespace platform
