/*
 * Plays the tutorial by tapping whatever the trainer points at until a wanted step is reached.
 * beginWithCompany logs in, sets the player's tutorial back to 0 in the database and logs in
 * again; playTo then repeats obey while the step read from Tutorial is below the goal.
 */
#pragma once

#include "startup/tutorial/tutorial.h"
#include "tests/support/gametest.h"

/// A newcomer who does what the trainer says. `Base` is GameTest or Gallery.
template <class Base>
class Newcomer : public Base {
protected:
    static constexpr int plateStep = 21;
    static constexpr int lastStep = 30;

    static int step() { return processState<Tutorial>().lastIndex(); }

    void beginWithCompany()
    {
        this->loginAsNewcomer();
        this->world.sql(QString("UPDATE players SET tutorial = 0 WHERE id = %1").arg(User::company.id));
        this->relogin();
    }

    /// One tap, on whatever the arrow points at.
    void obey()
    {
        if (this->shown("tutorial/next"))
            return this->tap("tutorial/next");
        if (this->shown("new_register_plate") && this->text("new_register_plate").isEmpty())
            return this->type("tutorial/spot", "MIRA 1");
        this->tap("tutorial/spot");
    }

    void playTo(int goal)
    {
        // The step is read anew before each tap. Sixty taps that fall short of the goal end in an
        // exception carrying the warning on screen.
        for (int taps = 0; step() < goal; ++taps) {
            if (taps == 60)
                throw std::runtime_error("stuck at step " + std::to_string(step()) + ": " +
                                         this->warning().toStdString());
            obey();
        }
    }
};
