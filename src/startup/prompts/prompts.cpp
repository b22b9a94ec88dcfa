/*
 * Sends the player's answers to the rating and e-mail prompts, credits the KRZ locally and redraws
 * the header. The release panel is separate and just counts down on its own timer.
 */
#include "startup/prompts/prompts.h"

#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "startup/login/loginlogic.h"

namespace {

// Reminders::rateGame() negates this to -99, which is below zero, so it does not ask again.
constexpr int answeredRating = 99;
constexpr int emailReward = 10;

void reward(qint64 krz)
{
    messages::printSuccess("SUCCESS");
    User::me.diamonds += krz;
    UI::updateHeader();
}

} // namespace

void rateGamePanel::sentRatingKRZ()
{
    // The store opens at once, without waiting for the reply.
    answer("addRatingKRZ", "sentRatingKRZWait");
    loginLogic::goToStore();
}

void rateGamePanel::answer(const QString& operation, const QString& block)
{
    GLOBAL::online(operation, ENV::URL_AUTH, {}, block)
        .modal()
        .then([](const Reply& reply) {
            const qint64 krz = reply.whole("data.krz");
            User::me.rated_game = answeredRating;
            reward(krz);
        })
        .then(this, [this](const Reply&) { emit closeRequested(); });
}

void saveEmail::sendEmail(const QString& email)
{
    GLOBAL::online("changeSettings", ENV::URL_AUTH, {{"email", email}}, "sendEmailWait")
        .modal()
        .then([email](const Reply&) {
            User::me.email = email;
            reward(emailReward);
        })
        .then(this, [this](const Reply&) { emit closeRequested(); });
}

void releasePanel::start()
{
    timer_.every(1s, [this] { countdown(); });
}

QStringList releasePanel::figures() const
{
    // The countdown may run below zero, which shows as zeros. 93784 seconds give 1 day, 2 hours, 3
    // minutes and 4 seconds.
    const int left = std::max(remaining, 0);
    return {QString::number(left / 86400), GLOBAL::zero(left / 3600 % 24), GLOBAL::zero(left / 60 % 60),
            GLOBAL::zero(left % 60)};
}

QString releasePanel::time() const
{
    const QStringList parts = figures();
    return QString("%1 - %2:%3 :%4").arg(parts[0], parts[1], parts[2], parts[3]);
}
