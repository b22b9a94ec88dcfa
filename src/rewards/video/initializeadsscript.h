#pragma once

#include "core/screens/screen.h"
#include "platform/ads.h"

#include <QPointer>

/// Shows rewarded videos, and tells the screen that asked for one when it was watched to its end.
class InitializeAdsScript : public QObject {
public:
    InitializeAdsScript();

    void ShowRewardedVideo(QObject* asker, const QString& place);

private:
    void onFinished(platform::Ads::Result result);
    void callReward();

    const QString myPlacementId = "rewardedVideo";
    const bool testMode = false;
    QPointer<QObject> asker_;
    QString place_;
};

/// The clip that is playing.
class VideoClip : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    SHOWN(double, progress);
    SHOWN(QString, secondsLeft);

    Q_INVOKABLE void skip();

private:
    void start() override;

    platform::Timer frames_;
};
