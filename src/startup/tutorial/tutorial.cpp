/*
 * Keeps the position in the list of steps and moves it on when a matching action is reported, when
 * a step's task turns out to be done, or when the trainer's last text is tapped away.
 * getTutorial() sets index, text and visibility together and announces them. No step is shown
 * outside these bounds: showing_ must be set and User::me.tutorial must still be 0.
 */
#include "startup/tutorial/tutorial.h"

#include "core/global.h"
#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"

namespace {

// An index into tutorialSteps(), counted from 0, so it has to move along when steps are added or
// removed before it.
constexpr int bonusStep = 28;

} // namespace

Tutorial::Tutorial()
{
    connect(&User::events(), &SessionEvents::changed, this, &Tutorial::skipWhatIsDone);
    connect(&processState<messages>(), &messages::changed, this, &Tutorial::skipWhatIsDone);
    connect(&processState<Panels>(), &Panels::sceneChanged, this, [this] {
        if (Panels::scene() != "Game")
            showing_ = false;
    });
}

const TutorialStep* Tutorial::step() const
{
    return showing_ && User::me.tutorial == 0 ? &tutorialSteps()[lastIndex_] : nullptr;
}

QString Tutorial::dialog() const
{
    return step() ? labels::tutorial.value(reply_).replace("%company%", User::company.company_name) : QString();
}

void Tutorial::getTutorial(int index)
{
    if (index < 0 || index >= tutorialSteps().size() || (index == 0 && step()))
        return;
    lastIndex_ = index;
    showing_ = true;
    reply_ = tutorialSteps()[index].text;
    emit changed();
}

void Tutorial::tutorialCheck(const QString& action)
{
    if (step() && step()->action && action == step()->action)
        nextStep();
}

void Tutorial::nextStep()
{
    const int next = lastIndex_ + 1;
    // Tested here and not in getTutorial(), so opening step 28 directly does not request the
    // truck.
    if (next == bonusStep)
        truckBonus();
    getTutorial(next);
    skipWhatIsDone();
}

void Tutorial::skipWhatIsDone()
{
    // nextStep() calls this again, so a run of finished steps is passed in one go. The last step
    // has no done, which ends the run.
    if (step() && step()->done && step()->done())
        nextStep();
}

void Tutorial::click()
{
    if (!step() || !step()->controls.isEmpty())
        return;
    // The first step has text 0 and texts 4: taps show 1, 2 and 3, and the tap that makes 4 moves
    // on.
    if (++reply_ < step()->text + step()->texts) {
        emit changed();
    } else if (step() != &tutorialSteps().last()) {
        nextStep();
    } else {
        showing_ = false;
        User::me.tutorial = 1;
        emit changed();
        User::changed();
    }
}

void Tutorial::truckBonus()
{
    User::me.bonus_truck = 1;
    GLOBAL::online("truckBonus", ENV::URL_LOGISTICS, {}, "truckBonusWait").once().then([](const Reply& reply) {
        User::trucks.append(UserTruck::storeTruck(reply, "data.truck"));
        messages::printInfo(reply.message(), 8s);
    });
}

void Tutorial::getTruckBonusWithDelay()
{
    platform::after(6s, this, [this] { truckBonus(); });
}
