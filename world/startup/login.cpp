/*
 * Lets an account into the game in two steps and then supplies the catalogues. login checks the
 * credentials and lists the worlds, but opens no session; makeLogin2 therefore checks them again,
 * enters one world and returns the token of a new session together with the player's data.
 * authenticate expects the password as an md5 digest: login passes it on as sent, makeLogin2
 * digests it first. getStaticAssets sends the catalogues, with building times at the world's pace.
 */
#include "world/core/module.h"
#include "world/core/secrets.h"
#include "world/startup/world_data.h"
#include "world/store/text.h"

namespace world {
namespace {

constexpr Int oldestVersion = 5;
constexpr Int sessionsKept = 8;

// An unknown name and a wrong password give the same refusal.
Account authenticate(const Region& region, const Text& username, const Text& digest)
{
    const auto account = region.findAccount(username);
    require(account && passwordMatches(account->password_hash, digest), "wrong_login");
    return *account;
}

Json worldJson(const World& world)
{
    const Request& request = world.region.request;
    const Text path(World::path(world.number));
    Json links;
    for (const char* server : {"assets", "logistics", "map", "messages"})
        links[server] = join({request.origin, world.region.name, path, server}, "/");
    // Message keys are built from the world's path, so a new world needs a text for its name, and
    // a speed world also one for _title and one for _description.
    const auto said = [&](const char* what) { return Message("world_" + path + what).in(request.lang); };

    // The speed world is the special one: its panel tells how it differs.
    return {{"id", Int(world.number)},
            {"name", said("")},
            {"total_users", world.db.integer("SELECT COUNT(*) FROM players WHERE world_id = ?", world.id)},
            {"special", Int(world.isSpeed())},
            {"links", links.dump()},
            {"recommended", Int(world.isSpeed())},
            {"actived", 1},
            {"title", world.isSpeed() ? said("_title") : ""},
            {"description", world.isSpeed() ? said("_description") : ""}};
}

Reply login(Region& region, const Form& form)
{
    if (form.integer("version") < oldestVersion)
        throw Refusal{"too_old", "3"};
    const Account account = authenticate(region, form.text("username"), form.text("password"));

    Json all;
    std::vector<Text> yours;
    for (const World::Number number : World::numbers) {
        const World world(region, number);
        all.push_back(worldJson(world));
        // No row reads as 0, so yours lists just the worlds in which the account has a player.
        if (region.db.integer("SELECT 1 FROM players WHERE user_id = ? AND world_id = ?", account.id, world.id))
            yours.push_back(std::to_string(number));
    }
    return success({{"user", accountJson(account)}, {"worlds", {{"yours", join(yours, ",")}, {"all", all}}}},
                   Message("welcome", {{"name", account.username}}));
}

Reply makeLogin2(World& world, const Form& form)
{
    Player player = world.enter(authenticate(world.region, form.text("username"), md5(form.text("password"))));
    player.arrive();
    player.raise(BalanceReported{});

    // The token itself goes out in the reply, while the session row keeps its digest.
    const Text token = newToken();
    player.add(Session{.user_id = player.userId, .token_digest = tokenDigest(token)});
    // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. The newest 8 ids are skipped
    // and the rest deleted: with ten sessions, the new one included, the two oldest go.
    world.db.run("DELETE FROM sessions WHERE id IN "
                 "(SELECT id FROM sessions WHERE company_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                 player.id, sessionsKept);
    // Built after arrive and BalanceReported, so that it carries what they may have changed.
    return success({{"xml", userXml(player)}, {"token", token}, {"time", world.now}});
}

Text partsText(const TruckModel& model)
{
    Json parts;
    for (const Part& part : partsOf(model)) {
        Json& entry = parts[part.name];
        // A text, not a JSON boolean. The entries that start with "reparable-" are left out when
        // the repair price is 0.
        entry["reparable"] = part.repair_price ? "true" : "false";
        if (part.repair_price) {
            entry["reparable-price"] = part.repair_price;
            entry["reparable-time"] = part.repair_minutes;
            entry["reparable-mechanics"] = part.repair_mechanics;
        }
        entry["replace-price"] = part.replace_price;
        entry["replace-time"] = part.replace_minutes;
        entry["replace-mechanics"] = part.replace_mechanics;
    }
    return parts.dump();
}

Json truckModels()
{
    Json models;
    for (const TruckModel& model : catalogue<TruckModel>()) {
        Json& entry = models.emplace_back(model);
        entry["mechanic_parts"] = partsText(model);
        entry["engines"] = enginesOf(model);
    }
    return models;
}

Json buildingKinds(const World& world)
{
    Json kinds;
    for (const BuildingKind& kind : catalogue<BuildingKind>()) {
        // A kind without a matching step keeps null here, since it is push_back that makes the
        // array.
        Json& upgrades = kinds.emplace_back(kind)["upgrades"];
        // A copy, so that pacing its time leaves the shared catalogue as it was.
        for (BuildingLevel step : catalogue<BuildingLevel>()) {
            step.time = world.paced(step.time);
            if (step.type == kind.type)
                upgrades.push_back(step);
        }
    }
    return kinds;
}

Reply getStaticAssets(Player& player, const Form&)
{
    return success({{"trucks", truckModels()},
                    {"cities", player.world.cities()},
                    {"buildings", buildingKinds(player.world)},
                    {"trailers", catalogue<TrailerKind>()}});
}

Reply savePushToken(Player& player, const Form& form)
{
    // The row to update comes from the session's player, so a differing user_id is refused rather
    // than followed.
    require(form.integer("user_id") == player.userId, "not_yours");
    player.db.run("UPDATE players SET push_token = ? WHERE id = ?", shortened(form.text("firebase_id"), 500),
                  player.id);
    return success();
}

const Feature feature("startup/login", [](Module& module) {
    module.serveAuth("login", login);
    // Open to anyone, because the session is only created here.
    module.serveAnyone(Server::Logistics, "makeLogin2", makeLogin2);
    module.serveAnyPlayer(Server::Assets, "getStaticAssets", getStaticAssets);
    module.serveAnyPlayer(Server::Logistics, "savePushToken", savePushToken);
});

} // namespace
} // namespace world
