/*
 * Redraws a screen when the session changes or, on request, every second, running draw() before
 * the layout reads the values.
 */
#include "core/screens/screen.h"

#include "core/session/user.h"

void Screen::refresh()
{
    // Setting STATE while the layout is still being built must not draw before start() has run.
    if (started_)
        draw();
    emit changed();
}

void Screen::redrawEverySecond()
{
    connect(&User::events(), &SessionEvents::ticked, this, &Screen::refresh, Qt::UniqueConnection);
}

void Screen::componentComplete()
{
    connect(&User::events(), &SessionEvents::changed, this, &Screen::refresh);
    start();
    started_ = true;
    refresh();
}
