#include "world/core/secrets.h"
#include "world/social/people.h"

namespace world {
namespace {

// By level of the coffee house.
constexpr std::array<Int, 6> seatsLimit{3, 4, 5, 6, 7, 8};
constexpr std::array<Int, 6> friendsLimit{5, 10, 15, 20, 25, 30};
constexpr Int samplesAcceptAfter = 30;

Message about(const char* key, const Player& who)
{
    return {key, {{"name", who.account().username}}};
}

std::vector<Friendship> friendshipsOf(const Player& player)
{
    return player.db.all<Friendship>("world_id = ? AND ? IN (friend1, friend2)", player.world.id, player.userId);
}

/// The player's own requests count, since each may be accepted at any time.
void requireRoomForFriend(const Player& player)
{
    const auto taken = std::ranges::count_if(
        friendshipsOf(player), [&](const Friendship& one) { return one.accepted || one.friend1 == player.userId; });
    require(taken < tables::at(friendsLimit, player.level(building::CoffeeHouse)), "friend_limit");
}

std::vector<Visit> seatedAt(const Player& host)
{
    return host.db.all<Visit>("world_id = ? AND host = ? AND NOT collected AND time > ?", host.world.id, host.userId,
                              host.now - day);
}

bool hasFreeSeat(const Player& host)
{
    const Int level = host.level(building::CoffeeHouse);
    return level > 0 && std::ssize(seatedAt(host)) < tables::at(seatsLimit, level);
}

bool visitedToday(const Player& visitor, const Player& host)
{
    return host.db.integer("SELECT 1 FROM visits WHERE world_id = ? AND host = ? AND visitor_id = ? AND time > ?",
                           host.world.id, host.userId, visitor.userId, host.now - day);
}

/// Without a free seat the visit is used up and earns nothing.
void recordVisit(const Player& visitor, const Player& host)
{
    host.db.run("DELETE FROM visits WHERE time <= ?", host.now - day);
    host.db.insert(Visit{.world_id = host.world.id,
                         .host = host.userId,
                         .visitor_id = visitor.userId,
                         .collected = !hasFreeSeat(host),
                         .time = host.now});
}

Reply sendFriendRequest(Player& player, const Form& form)
{
    Player other = otherPlayer(player, form);
    player.requireBuilding(building::CoffeeHouse);
    require(!friendshipWith(player, other.userId), "friend_already");
    requireRoomForFriend(player);
    player.db.insert(Friendship{
        .world_id = player.world.id, .friend1 = player.userId, .friend2 = other.userId, .asked_at = player.now});
    other.notify(about("friend_asked", player));
    return success();
}

void accept(Friendship& request, const Player& asked, Player& sender)
{
    request.accepted = 1;
    asked.db.save(request);
    sender.notify(about("friend_accepted", asked));
    // The game shows a new friend as just visited.
    if (!visitedToday(asked, sender))
        recordVisit(asked, sender);
}

Reply acceptFriendRequest(Player& player, const Form& form)
{
    Player sender = otherPlayer(player, form);
    Friendship request = required(friendshipWith(player, sender.userId), "friend_no_request");
    require(!request.accepted && request.friend1 == sender.userId, "friend_no_request");
    requireRoomForFriend(player);
    accept(request, player, sender);
    return success();
}

Reply deleteFriendRequest(Player& player, const Form& form)
{
    player.db.remove(required(friendshipWith(player, form.integer("user_id")), "friend_no_request"));
    return success();
}

void samplesAccept(Player& player, TimePassed&)
{
    for (Friendship& request :
         player.db.all<Friendship>("friend1 = ? AND world_id = ? AND NOT accepted AND asked_at <= ? AND "
                                   "(SELECT sample FROM accounts WHERE accounts.id = friend2)",
                                   player.userId, player.world.id, player.now - samplesAcceptAfter))
        accept(request, player.world.findUser(request.friend2).value(), player);
}

void samplesVisit(Player& host)
{
    for (const Friendship& one : friendshipsOf(host)) {
        const Player guest = host.world.findUser(one.friend1 == host.userId ? one.friend2 : one.friend1).value();
        if (one.accepted && guest.account().sample && hasFreeSeat(host) && !visitedToday(guest, host)) {
            recordVisit(guest, host);
            host.db.run("UPDATE players SET seen_at = ? WHERE id = ?", host.now, guest.id);
        }
    }
}

Reply getFriendsAndSeats(Player& player, const Form&)
{
    samplesVisit(player);

    Json friends = Json::array();
    for (const Friendship& one : friendshipsOf(player)) {
        Json& row = friends.emplace_back(one);
        row["sender"] = one.friend1;
        describe(player, one.friend1, row, "friend1_name", "friend1_avatar");
        describe(player, one.friend2, row, "friend2_name", "friend2_avatar");
    }
    Json seats = Json::array();
    for (const Visit& visit :
         player.db.all<Visit>("world_id = ?1 AND time > ?2 AND (visitor_id = ?3 OR host = ?3 AND NOT collected)",
                              player.world.id, player.now - day, player.userId))
        describe(player, visit.visitor_id, seats.emplace_back(visit), "visitor_name", "visitor_avatar");
    return success({{"friends", friends}, {"seats", seats}, {"all_coffees", player.counter("coffees")}});
}

Reply visitCoffeeHouse(Player& player, const Form& form)
{
    Player host = otherPlayer(player, form);
    require(required(friendshipWith(player, host.userId), "visit_friends_only").accepted, "visit_friends_only");
    require(!visitedToday(player, host), "visit_too_soon");
    require(hasFreeSeat(host), "visit_no_seat");
    recordVisit(player, host);
    host.notify(about("visit_received", player));
    return success();
}

Reply collectCoffees(Player& player, const Form& form)
{
    const bool video = claimsVideo(player.world.settings, form, "coffeeBonus", "coffeeCheck", "proofs/coffee_check");
    const Int seated = std::ssize(seatedAt(player));
    require(seated > 0, "coffees_none_waiting");
    const Int waiting = seated * (seated + 1) / 2;
    player.count("coffees", video ? (waiting * 115 + 99) / 100 : waiting);
    player.db.run("UPDATE visits SET collected = 1 WHERE world_id = ? AND host = ?", player.world.id, player.userId);
    return success({{"coffees", player.counter("coffees")}});
}

void partWithFriends(Player& player, CompanyClosing&)
{
    player.db.run("DELETE FROM friendships WHERE world_id = ? AND ? IN (friend1, friend2)", player.world.id,
                  player.userId);
    player.db.run("DELETE FROM visits WHERE world_id = ? AND host = ?", player.world.id, player.userId);
}

const Feature feature("social/coffee_house", [](Module& module) {
    module.table<Friendship>({"friend1"});
    module.table<Visit>({"host"});
    module.serve(Server::Logistics, "sendFriendRequest", sendFriendRequest);
    module.serve(Server::Logistics, "acceptFriendRequest", acceptFriendRequest);
    module.serve(Server::Logistics, "deleteFriendRequest", deleteFriendRequest);
    module.serve(Server::Logistics, "getFriendsAndSeats", getFriendsAndSeats);
    module.serve(Server::Logistics, "visitCoffeeHouse", visitCoffeeHouse);
    module.serve(Server::Logistics, "collectCoffees", collectCoffees);
    module.on<TimePassed>(samplesAccept);
    module.on<CompanyClosing>(partWithFriends);
});

} // namespace
} // namespace world
