/*
 * Changes the player's clock points and has the header and open screens follow. Spending and
 * adding both end in updateClocks(int), which stores the value without limiting it and then calls
 * updateHeader(). The text overloads parse first and then take the same path.
 */
#include "core/session/ui.h"

#include "core/entries.h"
#include "core/session/user.h"

namespace UI {
namespace {

void withInteger(const QString& text, const std::function<void(int)>& action)
{
    bool readable = false;
    if (const int value = text.toInt(&readable); readable)
        action(value);
}

} // namespace

void updateHeader()
{
    emit entries().updateHeader();
    User::changed();
}

bool useClocks(int clocks)
{
    // A negative cost is refused, since subtracting it would add points.
    if (User::me.clock < clocks || clocks < 0)
        return false;
    updateClocks(User::me.clock - clocks);
    return true;
}

void addClocks(int clocks)
{
    // The sum is made in 64 bits so that a huge amount cannot overflow before the clamp; 8 + 5
    // gives 10.
    updateClocks(int(std::clamp<qint64>(qint64(User::me.clock) + clocks, 0, mostClocks)));
    if (User::me.clock == mostClocks)
        emit entries().clockPointsFilled();
}

void updateClocks(int clocks)
{
    User::me.clock = clocks;
    updateHeader();
}

void useClocks(const QString& clocks)
{
    withInteger(clocks, qOverload<int>(useClocks));
}

void addClocks(const QString& clocks)
{
    withInteger(clocks, qOverload<int>(addClocks));
}

void updateClocks(const QString& clocks)
{
    withInteger(clocks, qOverload<int>(updateClocks));
}

} // namespace UI
