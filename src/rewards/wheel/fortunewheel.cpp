/*
 * Runs the daily wheel through its phases: idle, spinning, celebrating, claiming and done. The
 * target segment is drawn before the wheel turns; a timer then eases the angle towards it, and the
 * segment that ends under the pointer is sent with the claim. The reply decides what is credited
 * and when the next spin is due. One timer, routine_, serves both the turn and the pause for the
 * celebration, and the rim lights change pattern along with them.
 */
#include "rewards/wheel/fortunewheel.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/rewards.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/preferences.h"

#include <QEasingCurve>
#include <QRandomGenerator>

namespace Gyrovane {
namespace {

namespace FortuneWheelConfig {

// Has to equal the number of entries in prizes() and divide 360 evenly, since anglePerReward is a
// whole number: 360 / 12 = 30 degrees.
constexpr int segments = 12;
constexpr int anglePerReward = 360 / segments;
constexpr int speedMultiplier = 5;
constexpr platform::Duration duration = 6s;
constexpr auto animationCurve = QEasingCurve::OutCubic;
constexpr char tingSound[] = "tick";
constexpr platform::Duration tingLength = 60ms;

/// These only label the segments: the server's reply names the prize.
QList<wheelPart> prizes()
{
    const wheelPart small{"500 " + labels::currency, "icons/coin"};
    const wheelPart large{"2.000 " + labels::currency, "rewards/money"};
    const wheelPart reputation{"+2 REP", "rewards/reputation"};
    return {{"6h PR. DRIVERS", "rewards/premium_drivers"},
            large,
            small,
            {"6h PR. SPEED", "rewards/premium_speed"},
            {"6h PR. TABLE", "rewards/premium_table"},
            {"1.000 " + labels::currency, "rewards/money"},
            reputation,
            {"75% " + labels::energy, "rewards/energy"},
            small,
            large,
            reputation,
            small};
}

} // namespace FortuneWheelConfig

constexpr char COINS_COUNT[] = "COINS_COUNT";

QString mapped(const QString& proof, qint64 number)
{
    const auto setting = [&](const char* part) { return ENV::setting("proofs/wheel_" + proof + part).toLongLong(); };
    return QString::number(number * setting("_multiplier") + setting("_addend"));
}

Form proofFields(int segment)
{
    const int drawn = QRandomGenerator::global()->bounded(10000, 1000000000);
    return {{"token",
             base64(mapped("token", drawn)) + ENV::setting("proofs/wheel_separator") + base64(QString::number(drawn))},
            {"verify", base64(mapped("verify", segment) + ENV::setting("proofs/wheel_word"))}};
}

void applyPrize(const Reply& reply)
{
    const QString reward = reply.text("data.reward");
    // Read on demand, so a reward that matches no branch below changes nothing here and does not
    // need a value in the reply.
    const auto value = [&] { return reply.integer("data.value"); };
    if (reward == "krz")
        rewards::addKrz(value());
    else if (reward == "money")
        rewards::addMoney(value());
    else if (reward == "table")
        rewards::extendPremium(&UserDB::premium_table, value());
    else if (reward == "drivers")
        rewards::extendPremium(&UserDB::premium_drivers, value());
    else if (reward == "speed")
        rewards::extendPremium(&UserDB::premium_speed, value());
    else if (reward == "energy")
        rewards::restDrivers(float(value()));
}

} // namespace

using namespace FortuneWheelConfig;

void FortuneWheel::start()
{
    prizes.show(FortuneWheelConfig::prizes());
    Coins = platform::preferences::getInt(COINS_COUNT, 3000);
    platform::onFocusChange(this, [this](bool focused) {
        if (!focused)
            platform::preferences::setInt(COINS_COUNT, Coins);
    });
    lights_.AnimateWheel(true);
}

void FortuneWheel::onClickSpinNow()
{
    // No phase leads back to Idle, so each screen allows one spin, even if the next prize falls
    // due while it is open.
    if (phase_ == Phase::Idle && GLOBAL::server_time >= User::me.next_daily_prize)
        StartSpin();
}

void FortuneWheel::StartSpin()
{
    setState(phase_, Phase::Spinning);
    lights_.AnimateWheel(false);
    // Five full turns plus a whole number of segments: drawing 7 gives 30 * 7 + 1800 = 2010
    // degrees, and 2010 / 30 = 67 leaves 7 when divided by 12, the segment drawn.
    RotateWheel(duration, anglePerReward * QRandomGenerator::global()->bounded(segments) + speedMultiplier * 360);
    // The wheel is already turning and does not wait for this reply.
    GLOBAL::online("startDailySpin", ENV::URL_LOGISTICS, {}, "StartSpinWait").once().silent();
}

void FortuneWheel::RotateWheel(platform::Duration time, double maxAngle)
{
    routine_.every(16ms, [this, time, maxAngle, start = platform::now()] {
        // The share of the time that has passed, taken from the clock and not from counted ticks,
        // so late ticks do not lengthen the spin.
        const double elapsed = double((platform::now() - start).count()) / double(time.count());
        // The curve limits its input to 1, so a last tick that comes late still stops exactly at
        // maxAngle.
        turnTo(maxAngle * QEasingCurve(animationCurve).valueForProgress(elapsed));
        if (elapsed >= 1)
            ShowHideParticles();
    });
}

void FortuneWheel::turnTo(double angle)
{
    angle_ = angle;
    emit turned();
    // Rounding centres each segment on its multiple of 30: 14 degrees still give segment 0, 16
    // give segment 1. The remainder drops the full turns.
    const int underPointer = int(std::lround(angle / anglePerReward) % segments);
    if (underPointer == SelectedReward)
        return;
    // The pins stand between the segments.
    setState(SelectedReward, underPointer);
    PlayHitClip();
    emit pinHit();
}

void FortuneWheel::PlayHitClip()
{
    // Takes the player that is free soonest. If even that one is still busy, all five are, and the
    // tick is dropped.
    const auto player = std::ranges::min_element(audSource);
    if (*player > platform::now())
        return;
    *player = platform::now() + tingLength;
    platform::audio::play(tingSound);
}

void FortuneWheel::ShowHideParticles()
{
    setState(phase_, Phase::Celebrating);
    platform::audio::play("fanfare");
    routine_.once(2500ms, [this] { GivePrize(); });
}

void FortuneWheel::GivePrize()
{
    lights_.AnimateWheel(true);
    auto claim = GLOBAL::online("giveDailyPrize", ENV::URL_LOGISTICS, proofFields(SelectedReward), "GivePrizeWait");
    // The phase is set before the handlers are attached, so the Done set by a reply is not
    // overwritten by Claiming.
    setState(phase_, claim.refused() ? Phase::Done : Phase::Claiming);
    // The prize is credited before the next date is stored. Done is set whatever the outcome,
    // because the close button stays hidden while claiming and a failed claim would otherwise trap
    // the player.
    claim.then(applyPrize)
        .then([](const Reply& reply) { User::me.next_daily_prize = reply.whole("data.next_daily_prize"); })
        .always(this, [this] { setState(phase_, Phase::Done); });
}

} // namespace Gyrovane
