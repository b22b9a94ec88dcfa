/*
 * Serves the profile of any player in the world, bans on chat or account, and the choice of an
 * avatar. A profile starts as one row of player and company data, to which fleet, staff, ban
 * details and the friendship with the asker are added; sample accounts get an invented fleet
 * instead of stored trucks. Banning and unbanning share one routine that checks ranks and saves
 * the account, an unban being a ban that ends at time 0 with no reason.
 */
#include "world/core/assets.h"
#include "world/social/people.h"
#include "world/store/text.h"

namespace world {
namespace {

constexpr Int moderatorRank = 2;
constexpr Int lastAvatar = 15;

/// A sample company owns only a number of trucks; these stand for them, the same ones every time.
std::vector<Truck> sampleTrucks(const Player& sample)
{
    // Seeding with the player's id repeats the same rolls on each call. Adding or reordering rolls
    // in the loop changes the trucks that sample companies show.
    Dice dice{sample.id};
    std::vector<Truck> trucks;
    for (Int left = sample.company().trucks; left > 0; --left) {
        trucks.push_back(makeTruck(sample, dice.pick(catalogue<TruckModel>()).id));
        trucks.back().plate = randomPlate(sample, dice);
    }
    return trucks;
}

Reply getOtherProfile(Player& player, const Form& form)
{
    // Looked up directly and not through `otherPlayer`, so players can open their own profile too.
    const Player shown = required(player.world.findUser(form.integer("user_id")), "unknown_player");
    const Account account = shown.account();
    Json profile = player.db
                       .rows("SELECT part_id, part_name, avatar, level, next_level, current_score, city_id, "
                             "company_name, reputation, founded_at AS register_date, money, total_km, "
                             "trucks AS trucks_nr, drivers AS drivers_nr FROM players JOIN companies USING (id) "
                             "WHERE id = ?",
                             shown.id)
                       .at(0);
    profile["username"] = account.username;

    const auto trucks = account.sample ? sampleTrucks(shown) : shown.all<Truck>();
    // Sample staff and trailers are whole-number shares of the trucks: 20 trucks give 3 mechanics
    // and 13 trailers.
    profile["mechanics_nr"] = account.sample ? trucks.size() / 6 : shown.all<Mechanic>().size();
    profile["trailers_nr"] = account.sample ? trucks.size() * 2 / 3 : shown.all<Trailer>().size();
    profile["trucks"] = Json::array();
    for (const Truck& truck : trucks)
        profile["trucks"].push_back({{"truck_id", truck.truck_id},
                                     {"plate", truck.plate},
                                     {"rating", truck.rating},
                                     {"year", truck.year},
                                     {"paint", truck.paint}});

    // Below moderator rank the values come from a blank account, so the reply keeps the same keys
    // but doesn't reveal a ban.
    const Account bans = player.account().rank >= moderatorRank ? account : Account{};
    profile.update({{"ban_chat_time", bans.ban_chat_time},
                    {"ban_chat_reason", bans.ban_chat_reason},
                    {"ban_user_time", bans.ban_user_time},
                    {"ban_user_reason", bans.ban_user_reason}});

    Json friendship = "";
    if (const auto found = friendshipWith(player, shown.userId))
        friendship = {{"accepted", found->accepted}, {"sender", found->friend1}};
    return success({{"profile", profile}, {"friendship", friendship}});
}

Reply setBan(Player& moderator, const Form& form, const char* action, Int until, const Text& reason)
{
    Account account = otherPlayer(moderator, form).account();
    const Int rank = moderator.account().rank;
    // The rank must be strictly higher than the target's: rank 3 can ban rank 2, but two
    // moderators of rank 2 can't ban each other.
    require(rank >= moderatorRank && rank > account.rank, "moderators_only");
    // The type picks which pair of time and reason is overwritten, so lifting a chat ban leaves an
    // account ban in force.
    const Text& type = form.text("ban_type");
    require(type == "chat" || type == "account", "bad_field", {{"field", "ban_type"}});

    (type == "chat" ? account.ban_chat_time : account.ban_user_time) = until;
    (type == "chat" ? account.ban_chat_reason : account.ban_user_reason) = reason;
    moderator.db.save(account);
    return success({{"action", action}, {"type", type}});
}

Reply banUser(Player& player, const Form& form)
{
    const Text& reason = form.text("reason");
    require(hasLength(reason, 0, 200), "bad_field", {{"field", "reason"}});
    // `time` counts hours from now and is at least 1. A new ban replaces the end of an earlier one
    // and doesn't add to it.
    return setBan(player, form, "ban", player.now + form.integer("time", 1) * hour, reason);
}

Reply unbanUser(Player& player, const Form& form)
{
    return setBan(player, form, "unban", 0, "");
}

Reply changeAvatar(Player& player, const Form& form)
{
    const Text& avatar = form.text("avatar");
    bool offered = false;
    // Matches whole names from m1 to m15 and f1 to f15, so "m0", "m16" and "m01" are refused.
    for (Int index = 1; index <= lastAvatar; ++index)
        offered = offered || avatar == 'm' + std::to_string(index) || avatar == 'f' + std::to_string(index);
    require(offered, "bad_field", {{"field", "avatar"}});
    player.db.run("UPDATE players SET avatar = ? WHERE id = ?", avatar, player.id);
    return success();
}

const Feature feature("social/profiles", [](Module& module) {
    module.serve(Server::Logistics, "getOtherProfile", getOtherProfile);
    module.serve(Server::Logistics, "banUser", banUser);
    module.serve(Server::Logistics, "unbanUser", unbanUser);
    module.serveAnyPlayer(Server::Logistics, "changeAvatar", changeAvatar);
});

} // namespace
} // namespace world
