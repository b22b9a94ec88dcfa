#pragma once

#include "world/core/events.h"
#include "world/core/player.h"
#include "world/http/form.h"

#include <typeindex>

namespace world {

enum class Server { Auth, Assets, Logistics, Map, Messages };

/// An operation's first parameter says who may ask for it: with a Player, one who is logged in.
using PlayerOperation = std::function<Reply(Player&, const Form&)>;
using WorldOperation = std::function<Reply(World&, const Form&)>;
using RegionOperation = std::function<Reply(Region&, const Form&)>;

struct Operation {
    std::variant<PlayerOperation, WorldOperation, RegionOperation> run;
    bool needsCompany = false;
};

/// What a feature adds to the world. See README.md.
class Module {
public:
    /// A table, with an index on each column named.
    template <Record R>
    void table(const std::vector<const char*>& indexed = {})
    {
        schema([indexed](Database& db) {
            db.createTable<R>();
            for (const char* column : indexed)
                db.createIndex(R::table, column);
        });
    }

    /// A table whose rows belong to the company in their `company_id`, and go when its player starts again.
    template <Record R>
    void ownedTable(std::vector<const char*> indexed = {})
    {
        indexed.push_back("company_id");
        table<R>(indexed);
        m_ownedTables.push_back(R::table);
    }

    /// Anything else that the database needs. It runs at every start.
    void schema(std::function<void(Database&)> create) { m_schema.push_back(std::move(create)); }

    /// For a player with a company. A name that ends in "*" takes a number there: see Form::numberInPath.
    void serve(Server server, const Text& name, PlayerOperation run) { add(server, name, {std::move(run), true}); }
    /// For any player who is logged in, with a company or not.
    void serveAnyPlayer(Server server, const Text& name, PlayerOperation run) { add(server, name, {std::move(run)}); }
    /// These two check the application token and nothing else.
    void serveAnyone(Server server, const Text& name, WorldOperation run) { add(server, name, {std::move(run)}); }
    void serveAuth(const Text& name, RegionOperation run) { add(Server::Auth, name, {std::move(run)}); }

    template <class Event>
    void on(std::function<void(Player&, Event&)> listener)
    {
        m_listeners.emplace(
            typeid(Event), [listener](Player* player, void* event) { listener(*player, *static_cast<Event*>(event)); });
    }

    /// Once for each world, when the sample companies and the demo's stand.
    void seedWorld(std::function<void(World&)> seed) { m_worldSeeds.push_back(std::move(seed)); }
    /// Once for each world, after every `seedWorld`.
    void seedDemo(std::function<void(Player&)> seed) { m_demoSeeds.push_back(std::move(seed)); }
    /// Before each operation in a world and before its player is brought up to the clock: for deadlines that belong
    /// to nobody, such as the end of an auction. It has to be cheap when nothing is due.
    void catchUpWorld(std::function<void(World&)> catchUp) { m_worldCatchUps.push_back(std::move(catchUp)); }

protected:
    void add(Server server, const Text& name, Operation&& operation);

    std::vector<std::function<void(Database&)>> m_schema;
    std::vector<const char*> m_ownedTables;
    std::map<std::pair<Server, Text>, Operation> m_operations;
    std::multimap<std::type_index, std::function<void(Player*, void*)>> m_listeners;
    std::vector<std::function<void(World&)>> m_worldSeeds;
    std::vector<std::function<void(Player&)>> m_demoSeeds;
    std::vector<std::function<void(World&)>> m_worldCatchUps;
};

/// Defining one of these in any source file adds a module. Modules are set up, seeded and told of events in the
/// order of their names.
struct Feature {
    Feature(const char* name, void (*setUp)(Module&));
};

/// All the modules together, as the frame uses them.
class Modules : private Module {
public:
    Modules();

    void createTables(Database& db) const;
    void removeOwnedRows(const Player& player) const;
    /// Null if there is none. `suffix` gets what the name has in place of a "*".
    const Operation* find(Server server, const Text& name, Text& suffix) const;
    void deliver(std::type_index type, Player* player, void* event) const;
    void seed(World& world, Player& demo) const;
    void catchUp(World& world) const;
};

const Modules& modules();

} // namespace world
