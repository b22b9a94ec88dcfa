/*
 * Reads and writes the tank levels, which the company keeps as JSON text. That text is the only
 * state here, so what store() puts there is what the next read() parses.
 */
#include "fleet/fuel/gastanks.h"

#include "core/session/user.h"

namespace gasTanks {
namespace {

Json parse(QString text)
{
    // The text is a copy, since remove() changes it in place.
    return Json::parse(text.remove('\\'));
}

} // namespace

QString key(int index)
{
    return "t" + QString::number(index + 1);
}

std::array<Tank, count> read()
{
    const Json text = parse(User::company.gas_tanks);
    std::array<Tank, count> tanks;
    for (int index = 0; index < count; ++index)
        tanks[index] = {text.text(key(index) + ".left").toFloat(), text.text(key(index) + ".cap").toFloat()};
    return tanks;
}

void clean()
{
    User::company.gas_tanks.remove('\\');
}

void store(const Json& reply, const QString& path)
{
    const Json value = reply.at(path);
    // Both forms end up as text and take the same way through parse().
    const Json tanks = parse(value.isObject() ? value.dump() : value.text());
    // Checked before the assignment, so an unreadable reply leaves the old tanks in place.
    if (!tanks.isObject())
        throw Unreadable(path);
    User::company.gas_tanks = tanks.dump();
}

} // namespace gasTanks
