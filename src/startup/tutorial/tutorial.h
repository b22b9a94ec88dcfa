#pragma once

#include "startup/tutorial/tutorialsteps.h"

#include <QObject>

/// Decides which step of the tutorial is shown, and fetches the bonus truck.
class Tutorial : public QObject {
    Q_OBJECT

public:
    Tutorial();

    /// Shows this step. A tutorial that is under way is not started again.
    void getTutorial(int index);
    /// Moves on if this is the action that the step waits for.
    void tutorialCheck(const QString& action);
    /// The trainer's next text, or what follows the last of them.
    void click();
    /// Moves on, past any steps that have nothing left to ask.
    void nextStep();

    void truckBonus();
    void getTruckBonusWithDelay();

    /// The step on screen, if any.
    const TutorialStep* step() const;
    int lastIndex() const { return lastIndex_; }
    /// What the trainer says.
    QString dialog() const;

signals:
    void changed();

private:
    void skipWhatIsDone();

    int lastIndex_ = 0;
    bool showing_ = false;
    int reply_ = 0;
};
