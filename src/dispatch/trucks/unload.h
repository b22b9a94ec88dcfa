#pragma once

#include "core/records/fleet.h"
#include "core/screens/rows.h"
#include "core/screens/screen.h"

/// The result of a job. A bar stands at three quarters when the job was as fast as the average.
struct settlementView {
    ROW(settlementView)
    FIELD(int, model)
    FIELD(QString, paint)
    FIELD(int, trailerType)
    FIELD(QString, cargo)
    FIELD(QString, drivingTime)
    FIELD(QString, totalTime)
    FIELD(QString, averageSpeed)
    FIELD(QString, moneyReceived)
    FIELD(QString, experienceShare)
    FIELD(QString, unloadWithoutVideoText)
    FIELD(QString, unloadWithVideoText)
    FIELD(double, drivingTimeProgress)
    FIELD(double, totalTimeProgress)
    FIELD(double, averageSpeedProgress)
    FIELD(double, cargoDamage)
};

settlementView settlementOf(const UserTruck& truck);

/// The settlement panel, from which one truck is unloaded, plainly or after a video.
class unload : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(Unload)

public:
    static void showUnloadPanel(int truck);

    STATE(int, truck)
    {};
    SHOWN(settlementView, result)
    {
        return result_;
    }

    Q_INVOKABLE void unloadTruck();
    Q_INVOKABLE void watchVideo();

private:
    void start() override;
    void unloadVideo(const QString& place, const QString& provider);

    settlementView result_;
};
