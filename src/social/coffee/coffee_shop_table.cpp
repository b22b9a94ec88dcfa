/*
 * Runs the coffee table and its strip of friends. On start the seats are built from the level
 * table, then one request brings friendships and taken seats, which `fill` spreads over both
 * lists. Seats at the player's own table become visitors with coins, and seats at other tables
 * become waiting times on the friends' rows. Collecting sends an optional video proof, and its
 * reply starts a chain of timers that opens and closes the used seats one after another.
 */
#include "social/coffee/coffee_shop_table.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"

namespace {

constexpr qint64 hour = 3600;

Request askAbout(int other_user, const QString& operation, const QString& block)
{
    return GLOBAL::online(operation, ENV::URL_LOGISTICS, {{"user_id", other_user}}, block);
}

} // namespace

eachFriend eachFriend::updateUI(const Friend& friendship)
{
    // A friendship holds its two players in either order, so the row takes whichever side is not
    // the player.
    const bool second = friendship.friend1 == User::me.RUNNING_ID;
    // Only the receiver of an open request can accept it, but both sides can reject it. A request
    // that the player sent therefore has `reject` alone.
    return {.other_user = second ? friendship.friend2 : friendship.friend1,
            .name = second ? friendship.friend2_name : friendship.friend1_name,
            .avatar = second ? friendship.friend2_avatar : friendship.friend1_avatar,
            .accept = friendship.accepted == 0 && friendship.sender != User::me.RUNNING_ID,
            .reject = friendship.accepted == 0,
            .visit = friendship.accepted == 1};
}

void eachFriend::visited(const QString& text)
{
    visit = false;
    cannot_visit_text = text;
}

void eachSeat::updateSeat(const Seat& seat, int coinsWaiting)
{
    // `level_need` and `locked` are left as they are, because they belong to the seat and not to
    // its visitor.
    used = true;
    name = seat.visitor_name;
    avatar = seat.visitor_avatar;
    coins = coinsWaiting;
    open = paid = false;
}

void eachSeat::emptySeat()
{
    used = open = paid = false;
    name.clear();
    avatar.clear();
    coins = 0;
}

QString coffee_shop_table::friendsBadge() const
{
    // Requests that the player sent have neither flag and are not counted, nor are friends already
    // visited.
    return QString::number(std::ranges::count_if(friends_, [](const auto& row) { return row.accept || row.visit; }));
}

void coffee_shop_table::start()
{
    // Each entry is the total number of seats reached at that level, not the number added. With
    // entries 1 and 3, the first seat needs level 1 and the next two need level 2.
    for (int level = 1; level <= ENV::coffee_levels.size(); ++level) {
        while (seats_.size() < ENV::coffee_levels[level - 1])
            seats_.append({.level_need = level, .locked = User::buildingLevel(BuildingType::CoffeHouse) < level});
    }
    connect(&entries(), &Entries::videoWatched, this,
            [this](const QObject* asker, const QString& place, const QString& provider) {
                // The signal carries whoever asked for the video. `watchVideo` passes this screen,
                // so videos requested elsewhere are ignored here.
                if (asker == this)
                    collectCoffees(place, provider);
            });
    getFriends();
}

void coffee_shop_table::draw()
{
    friends.show(friends_);
    seats.show(seats_);
}

void coffee_shop_table::getFriends()
{
    GLOBAL::online("getFriendsAndSeats", ENV::URL_LOGISTICS, {}, "getFriends")
        .loads(loading_)
        .then(this, [this](const Reply& reply) {
            fill(Friend::storeJson(reply), Seat::storeJson(reply));
            allCoffees_ = reply.text("data.all_coffees");
        });
}

void coffee_shop_table::fill(const QList<Friend>& friendships, const QList<Seat>& taken)
{
    // The friends' rows must exist before the taken seats are read, since `markVisited` only
    // changes rows already in the list.
    friends_.clear();
    for (const auto& friendship : friendships)
        friends_.append(eachFriend::updateUI(friendship));

    for (auto& slot : seats_)
        slot.emptySeat();
    waiting_ = 0;
    int seated = 0;
    for (const auto& seat : taken) {
        if (seat.host != User::me.RUNNING_ID) {
            // Seconds until 24 hours after the visit, never below zero. The next line rounds up to
            // whole hours: a visit 30000 s ago leaves 56400 s, and (56400 + 3599) / 3600 gives "16
            // h".
            const qint64 left = std::max<qint64>(0, seat.time + 24 * hour - GLOBAL::server_time);
            markVisited(seat.host, QString::number((left + hour - 1) / hour) + " h");
        } else if (seated < seats_.size()) {
            // Visitors fill the seats from the first, and each brings one coin more than the one
            // before: three visitors bring 1 + 2 + 3 = 6. Those beyond the last seat are left out
            // of the sum.
            seats_[seated].updateSeat(seat, seated + 1);
            waiting_ += ++seated;
        }
    }
}

void coffee_shop_table::markVisited(int other_user, const QString& text)
{
    for (auto& row : friends_) {
        if (row.other_user == other_user)
            row.visited(text);
    }
}

void coffee_shop_table::toggleFriends()
{
    setState(friends_collapsed_down, !friends_collapsed_down);
}

void coffee_shop_table::watchVideo()
{
    emit entries().showRewardedVideo(this, "coffeeBonus");
}

void coffee_shop_table::collectCoffees(const QString& place, const QString& provider)
{
    proof_ = {{"coffeeCheck", base64(ENV::setting("proofs/coffee_check"))},
              {"product", base64(place)},
              {"provider", base64(provider)}};
    collectCoffees();
}

void coffee_shop_table::collectCoffees()
{
    if (collecting_)
        return;
    friends_collapsed_down = true;
    // A video that was watched is not lost with the connection.
    const auto useUpProof = [this, carried = !proof_.isEmpty()](const Reply& reply) {
        // Runs after success and failure alike, and an empty error text decides. `carried` is
        // fixed when the request is made, so a proof that arrives during a collection sent without
        // one is kept for the next.
        if (carried && reply.error.isEmpty())
            proof_.clear();
    };
    GLOBAL::online("collectCoffees", ENV::URL_LOGISTICS, proof_, "collectCoffees")
        .busy(collecting_)
        .then(this, useUpProof)
        .failed(this, useUpProof)
        .then(this, [this](const Reply& reply) {
            allCoffees_ = reply.text("data.coffees");
            // The total drops to zero at once, while the seats keep their own coins for the
            // animation that starts here.
            waiting_ = 0;
            openAllSeats(0);
        });
}

void coffee_shop_table::openAllSeats(int seatNr)
{
    // Seats follow each other every 200 ms and stay open for 500 ms, so neighbours overlap: seat 0
    // is open from 0 to 500 ms, seat 1 from 200 to 700. The chain ends at the last seat.
    openSeat(seatNr);
    if (seatNr + 1 < seats_.size())
        platform::after(200ms, this, [this, seatNr] { openAllSeats(seatNr + 1); });
}

void coffee_shop_table::openSeat(int seatNr)
{
    // An unused seat stays shut but still takes its 200 ms step in the chain.
    if (seatNr >= seats_.size() || !seats_[seatNr].used)
        return;
    seats_[seatNr].open = true;
    platform::after(500ms, this, [this, seatNr] { closeSeat(seatNr); });
    refresh();
}

void coffee_shop_table::closeSeat(int seatNr)
{
    // The index needs no check here: `openSeat` has tested it, and `seats_` is never shortened.
    seats_[seatNr].open = false;
    seats_[seatNr].paid = true;
    refresh();
}

void coffee_shop_table::openProfile(int other_user) const
{
    if (!friends_collapsed_down)
        emit entries().openProfile(other_user);
}

void coffee_shop_table::acceptFriend(int other_user)
{
    askAbout(other_user, "acceptFriendRequest", "acceptFriend").then(this, [this, other_user](const Reply&) {
        // Clearing both answers and then marking the friend as visited leaves the row with a
        // waiting text and no action.
        for (auto& row : friends_) {
            if (row.other_user == other_user)
                row.accept = row.reject = false;
        }
        markVisited(other_user, "24H");
    });
}

void coffee_shop_table::rejectFriend(int other_user)
{
    askAbout(other_user, "deleteFriendRequest", "rejectFriend").then(this, [this, other_user](const Reply&) {
        // The row is dropped locally once the reply is there, without loading the list again.
        friends_.removeIf([other_user](const eachFriend& row) { return row.other_user == other_user; });
    });
}

void coffee_shop_table::visitFriend(int other_user)
{
    askAbout(other_user, "visitCoffeeHouse", "visitFriend").then(this, [this, other_user](const Reply&) {
        markVisited(other_user, "24 h");
    });
}
