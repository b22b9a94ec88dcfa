/*
 * Strips a request path of its region, world and server until the rest names a registered
 * operation, then runs that with a region, a world or a player, as its kind requires. Transactions
 * nest: the outer one spans the request and the inner one the operation, so a refusal rolls back
 * the inner one while the outer still commits. Any other exception undoes both.
 */
#include "world/core/service.h"

#include "world/core/founding.h"
#include "world/core/module.h"
#include "world/core/secrets.h"

#include <iostream>

namespace world {
namespace {

// `operation` stays null when some step of the path is not recognised, which handle() answers with
// 404.
struct Route {
    Text region;
    /// Absent on the authentication server.
    std::optional<World::Number> world;
    const Operation* operation = nullptr;
    Text suffix;
};

/// Takes "/step" off the front of a path that goes on after it.
bool consume(std::string_view& path, std::string_view step)
{
    // The slash after the step must be there but stays in the path, so that the next step matches
    // in the same way: "/eu/speed/map/x" less "eu" is "/speed/map/x".
    if (!path.starts_with('/' + Text(step) + '/'))
        return false;
    path.remove_prefix(step.size() + 1);
    return true;
}

std::optional<Server> consumeServer(std::string_view& path, Route& route)
{
    constexpr std::array<std::pair<std::string_view, Server>, 4> servers{{{"assets", Server::Assets},
                                                                          {"logistics", Server::Logistics},
                                                                          {"map", Server::Map},
                                                                          {"messages", Server::Messages}}};
    if (consume(path, "auth/1.0/public"))
        return Server::Auth;
    // At most one world step is taken, and the servers below count only after one.
    for (const World::Number number : World::numbers)
        if (!route.world && consume(path, World::path(number)))
            route.world = number;
    for (const auto& [step, server] : servers)
        if (route.world && consume(path, step))
            return server;
    return std::nullopt;
}

Route routeOf(std::string_view path)
{
    Route route;
    for (const std::string_view name : Region::names)
        if (route.region.empty() && consume(path, name))
            route.region = name;
    // A consumed step leaves a path that starts with a slash, so substr(1) has something to drop;
    // on an empty path it would throw.
    if (const auto server = consumeServer(path, route); server && !route.region.empty())
        route.operation = modules().find(*server, Text(path.substr(1)), route.suffix);
    return route;
}

/// A refusal undoes the operation alone: the seeding and the time that passed before it are kept.
Reply attempt(Database& db, const std::function<Reply()>& operation)
{
    Reply reply;
    db.atomically([&] { reply = operation(); });
    return reply;
}

Reply run(Region& region, const Route& route, const Form& form)
{
    // Comes before the seeding, so that a request with the wrong token writes nothing.
    require(sameSecret(region.request.token, region.settings.text("servers/SERVER_TOKEN")), "bad_token");
    const Operation& operation = *route.operation;
    seedOnce(region);
    // An operation reached without a world must be a RegionOperation, or std::get throws.
    if (!route.world)
        return attempt(region.db, [&] { return std::get<RegionOperation>(operation.run)(region, form); });

    World world(region, *route.world);
    // Time is caught up before the session is looked at, so even a request that is then refused
    // for want of a login moves the world on.
    region.db.atomically([&] {
        seedOnce(world);
        modules().catchUp(world);
    });
    if (const auto open = std::get_if<WorldOperation>(&operation.run))
        return attempt(region.db, [&] { return (*open)(world, form); });

    const Session session = region.session();
    // The session names one company, and a company of another world does not count as logged in
    // here.
    require(region.db.integer("SELECT world_id FROM players WHERE id = ?", session.company_id) == world.id,
            "not_logged_in");
    Player player(world, session.company_id, session.user_id);
    player.arrive();
    require(!operation.needsCompany || player.hasCompany(), "no_company");
    return attempt(region.db, [&] { return std::get<PlayerOperation>(operation.run)(player, form); });
}

} // namespace

// m_db reads m_settings, so the settings must stay declared before the database in the class.
Service::Service(const std::filesystem::path& file, Settings settings, std::function<Int()> clock)
    : m_settings(std::move(settings)), m_clock(std::move(clock)),
      m_db(file, m_settings.forTests ? Database::Durability::NoneForTests : Database::Durability::Full)
{
    m_db.atomically([this] { modules().createTables(m_db); });
}

Response Service::handle(const Request& request)
{
    const Route route = routeOf(request.path);
    if (!route.operation)
        return {.status = 404};

    const std::scoped_lock lock(m_mutex);
    // The clock is read with the lock held, so a request that had to wait runs at the time its
    // turn comes.
    Region region{m_db, m_settings, request, m_clock(), route.region};
    Response response;
    try {
        // A refusal is caught inside the transaction, which therefore commits; any other exception
        // leaves it and rolls everything back. Rendering is inside too, so a reply that cannot be
        // rendered keeps no changes.
        m_db.atomically([&] {
            try {
                response.body = run(region, route, Form(request.body, route.suffix)).render(request.lang);
            } catch (const Refusal& refusal) {
                response.body = Reply{"error", refusal.message, refusal.code, refusal.data}.render(request.lang);
            }
        });
    } catch (const std::exception& fault) {
        std::cerr << "dunvarel-world: " << request.path << ": " << fault.what() << '\n';
        // Nothing was kept of the operation. A full disk or a damaged file is a refusal that the player can read.
        switch (Database::troubleOf(fault)) {
        case Database::Trouble::DiskFull:
            response.body = Reply{"error", "disk_full"}.render(request.lang);
            break;
        case Database::Trouble::Damaged:
            response.body = Reply{"error", "world_damaged"}.render(request.lang);
            break;
        default:
            response = {500, Reply{"error", "internal_error"}.render(request.lang)};
        }
    }
    return response;
}

} // namespace world
