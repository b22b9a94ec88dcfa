/*
 * Leads a rewarded video from request to reward. ShowRewardedVideo() remembers who asked and
 * where, the ad service's signals open and close the clip panel, and a finished clip leads to
 * callReward(), which announces it through entries(). VideoClip draws the progress from the same
 * process-wide ad service.
 */
#include "rewards/video/initializeadsscript.h"

#include "core/entries.h"
#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/text/labels.h"

using platform::Ads;

namespace {

constexpr char clipPanel[] = "Rewards/VideoPanel";

Ads& ads()
{
    return processState<Ads>();
}

} // namespace

InitializeAdsScript::InitializeAdsScript()
{
    ads().initialize(ENV::setting("ads/gameIdAndroid"), testMode);
    connect(&ads(), &Ads::started, this, [] { Panels::open(clipPanel); });
    connect(&ads(), &Ads::finished, this, &InitializeAdsScript::onFinished);
}

void InitializeAdsScript::ShowRewardedVideo(QObject* asker, const QString& place)
{
    if (!ads().isReady(myPlacementId)) {
        messages::printError(labels::video_not_ready);
        return;
    }
    // Stored before show(), because the reward is handed out later from these two members.
    asker_ = asker;
    place_ = place;
    ads().show(myPlacementId);
}

void InitializeAdsScript::onFinished(Ads::Result result)
{
    Panels::close(clipPanel);
    if (result == Ads::Result::Failed)
        qWarning("The ad did not finish due to an error.");
    else if (result == Ads::Result::Finished)
        platform::after(150ms, this, [this] { callReward(); });
}

void InitializeAdsScript::callReward()
{
    // Taking the asker out lets one request be rewarded only once. The QPointer is null if the
    // asker was destroyed meanwhile, and then nothing is announced.
    if (const auto asker = std::exchange(asker_, nullptr))
        emit entries().videoWatched(asker, place_, ENV::setting("ads/provider"));
}

void VideoClip::start()
{
    frames_.every(40ms, [this] { refresh(); });
}

double VideoClip::progress() const
{
    return double(ads().played().count()) / double(Ads::clipLength.count());
}

QString VideoClip::secondsLeft() const
{
    // Rounded up, so 4.2 seconds left read as 5 and 0 appears only at the very end.
    return QString::number(std::chrono::ceil<std::chrono::seconds>(Ads::clipLength - ads().played()).count());
}

void VideoClip::skip()
{
    ads().end(Ads::Result::Skipped);
}
