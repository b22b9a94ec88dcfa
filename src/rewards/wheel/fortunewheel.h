#pragma once

#include "core/screens/screen.h"
#include "rewards/wheel/lightshow.h"

struct wheelPart {
    ROW(wheelPart)
    FIELD(QString, valueText)
    FIELD(QString, picture)
};

namespace Gyrovane {

/// The daily prize: one spin, its celebration and its claim.
class FortuneWheel : public Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double angle MEMBER angle_ NOTIFY turned)
    Q_PROPERTY(int lights READ lights NOTIFY lightsChanged)
    Q_PROPERTY(int lightCount READ lightCount CONSTANT)

public:
    ROWS(wheelPart, prizes);
    SHOWN(wheelPart, selected)
    {
        return prizes.all().value(SelectedReward);
    }
    SHOWN(bool, spinButton)
    {
        return phase_ == Phase::Idle;
    }
    SHOWN(bool, winParticles)
    {
        return phase_ == Phase::Celebrating;
    }
    SHOWN(bool, claiming)
    {
        return phase_ == Phase::Claiming;
    }
    SHOWN(bool, buttonClose)
    {
        return phase_ == Phase::Idle || phase_ == Phase::Done;
    }

    int lights() const { return lights_.lit(); }
    int lightCount() const { return LightShow::lightCount; }
    Q_INVOKABLE int lightAngle(int light) const { return LightShow::angleOf(light); }

    Q_INVOKABLE void onClickSpinNow();

signals:
    void turned();
    void lightsChanged();
    /// A pin has struck the pointer.
    void pinHit();

private:
    enum class Phase { Idle, Spinning, Celebrating, Claiming, Done };

    void start() override;
    void StartSpin();
    void RotateWheel(platform::Duration time, double maxAngle);
    void turnTo(double angle);
    void PlayHitClip();
    void ShowHideParticles();
    void GivePrize();

    Phase phase_ = Phase::Idle;
    /// Degrees anticlockwise; at 0 the first segment stands under the pointer.
    double angle_ = 0;
    int SelectedReward = 0;
    int Coins = 0;
    /// When each player of the tick is free again.
    std::array<platform::Duration, 5> audSource{};
    LightShow lights_{[this] { emit lightsChanged(); }};
    platform::Timer routine_;
};

} // namespace Gyrovane
