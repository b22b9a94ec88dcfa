/*
 * Gathers the features that source files define and merges them into one registry. Feature objects
 * only note a name and a function; the first call of modules() runs those functions in name order.
 * The registry is const from then on, so a feature noted later is not set up.
 */
#include "world/core/module.h"

namespace world {
namespace {

// A static inside the function exists as soon as the first Feature needs it, in whatever order the
// source files are initialised.
std::multimap<std::string_view, void (*)(Module&)>& features()
{
    static std::multimap<std::string_view, void (*)(Module&)> all;
    return all;
}

} // namespace

Feature::Feature(const char* name, void (*setUp)(Module&))
{
    features().emplace(name, setUp);
}

void Module::add(Server server, const Text& name, Operation&& operation)
{
    if (!m_operations.try_emplace({server, name}, std::move(operation)).second)
        throw std::logic_error("two modules serve " + name);
}

const Modules& modules()
{
    static const Modules all;
    return all;
}

Modules::Modules()
{
    for (const auto& feature : features())
        feature.second(*this);
}

void Modules::createTables(Database& db) const
{
    for (const auto& create : m_schema)
        create(db);
}

void Modules::removeOwnedRows(const Player& player) const
{
    for (const char* name : m_ownedTables)
        player.db.removeWhere(name, "company_id", player.id);
}

const Operation* Modules::find(Server server, const Text& name, Text& suffix) const
{
    auto found = m_operations.find({server, name});
    if (found == m_operations.end()) {
        // "truck12" is split into "truck" and "12" and looked up again as "truck*". An exact match
        // comes first and leaves suffix untouched.
        const size_t stem = name.find_last_not_of("0123456789") + 1;
        suffix = name.substr(stem);
        found = m_operations.find({server, name.substr(0, stem) + '*'});
    }
    return found == m_operations.end() ? nullptr : &found->second;
}

void Modules::deliver(std::type_index type, Player* player, void* event) const
{
    for (auto [listener, end] = m_listeners.equal_range(type); listener != end; ++listener)
        listener->second(player, event);
}

void Modules::seed(World& world, Player& demo) const
{
    for (const auto& seed : m_worldSeeds)
        seed(world);
    for (const auto& seed : m_demoSeeds)
        seed(demo);
}

void Modules::catchUp(World& world) const
{
    for (const auto& catchUp : m_worldCatchUps)
        catchUp(world);
}

} // namespace world
