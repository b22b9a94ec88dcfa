/*
 * Obeys the tutorial until it is gone, taking a picture before each tap.
 */
#include "tests/tutorial/tutorialtest.h"

namespace {

class TutorialGallery : public Newcomer<Gallery> {};

} // namespace

TEST_F(TutorialGallery, tutorial)
{
    beginWithCompany();
    // The limit ends the walk even if a step gets stuck.
    for (int taps = 0; taps < 60 && shown("tutorial"); ++taps) {
        if (!dialog().open)
            advance(3s); // The toasts go.
        shot(QString("tutorial-%1-step%2").arg(taps, 2, 10, QChar('0')).arg(step()));
        obey();
    }
    EXPECT_EQ(User::me.tutorial, 1);
}
