#pragma once

#include "platform/timer.h"

/// Decides when the game scene asks something of the player. There is one, processState<Reminders>().
class Reminders : public QObject {
public:
    /// As the game scene starts.
    void rateGame();
    /// After each refresh of the header.
    void remind();

private:
    static void printAskForEmail();

    platform::Timer askForEmail_;
};
