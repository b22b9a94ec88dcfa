/*
 * Loads one player's profile and carries out what can be done about them. One request fills the
 * record, the facts, the friendship and the trucks; after that, friendship and ban actions ask the
 * server first and change the local copy in its reply, without loading the profile again. A ban
 * starts in offerBan(), which remembers its kind, goes on to banAction() or unbanAction(), and
 * ends in checkBan().
 */
#include "social/players/profile.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

constexpr qint64 hour = 3600;

// Whole days below 30, then months of 30 days: 29 days stay days, and 95 days give 3 months. A
// registration ahead of the server's clock counts as 0 days.
QString age(qint64 registered)
{
    const qint64 days = std::max<qint64>(0, GLOBAL::server_time - registered) / (24 * hour);
    return days < 30 ? QString::number(days) + " " + labels::days : QString::number(days / 30) + " " + labels::months;
}

} // namespace

double Profile::levelShare() const
{
    return format::share(player_.current_score, player_.next_level);
}

bool Profile::own() const
{
    return openProfileID == User::me.RUNNING_ID;
}

bool Profile::moderator() const
{
    return User::me.rank >= 2;
}

void Profile::getProfile()
{
    GLOBAL::online("getOtherProfile", ENV::URL_LOGISTICS, {{"user_id", openProfileID}}, "getProfile")
        .loads(loading_)
        .then(this, [this](const Reply& reply) {
            // Stored first, because printInfo() builds the facts from it.
            player_ = reply.record<playerProfile>("data.profile");
            loaded_ = true;
            printInfo();
            setFriendsButtons(reply.at("data.friendship"));
            trucks.show(profileTrucks::storeJson(reply));
        });
}

void Profile::printInfo()
{
    const City home = ENV::city(player_.city_id.toInt());
    // The total is kept in kilometres and turned to miles for players without metric units, so
    // 1000 becomes 621.
    const double distance = format::roundEven(double(player_.total_km) * (ENV::metric ? 1 : 0.621));
    infolist.show({{labels::old, age(player_.register_date), "cake"},
                   {labels::city, home.name, "location_city"},
                   {labels::country, home.country, "flag"},
                   {labels::partnership, player_.part_name, "groups"},
                   {labels::reputation, player_.reputation, "star"},
                   {labels::money, format::money(player_.money), "payments"},
                   {labels::trucks, player_.trucks_nr, "local_shipping"},
                   {labels::drivers, player_.drivers_nr, "people"},
                   {labels::mechanics, player_.mechanics_nr, "build"},
                   {labels::trailers, player_.trailers_nr, "rv_hookup"},
                   {labels::total_distance, format::fixed(distance, 1) + " " + labels::dUnit, "alt_route"}});
}

void Profile::setFriendsButtons(const Json& friendship)
{
    // On the player's own profile the state keeps its first value, Unavailable.
    if (own())
        return;
    // No record means strangers. An open request, with `accepted` at "0", is Asked if the player
    // sent it and Invited if the other side did; "1" means friends, and any other value leaves the
    // state alone.
    if (friendship.text().isEmpty())
        friendship_ = Strangers;
    else if (friendship.text("accepted") == "0")
        friendship_ = friendship.text("sender") == QString::number(User::me.RUNNING_ID) ? Asked : Invited;
    else if (friendship.text("accepted") == "1")
        friendship_ = Friends;
}

void Profile::changeFriendship(const QString& operation, const Form& form, const QString& block, Friendship outcome)
{
    // The shown player's id goes with every operation, and `form` adds what only some need. The
    // outcome is set in the reply's handler, so the state does not run ahead of the server.
    GLOBAL::online(operation, ENV::URL_LOGISTICS, Form{{"user_id", openProfileID}} + form, block)
        .then(this, [this, outcome](const Reply&) { friendship_ = outcome; });
}

void Profile::requestFriend()
{
    // Only a coffee house at level 0 stops the request; when no such building is found, the check
    // passes.
    if (const auto* house = User::buildingOf(BuildingType::CoffeHouse); house && house->level == 0) {
        messages::printError(labels::no_coffee_house);
        return;
    }
    // A player without a picture is sent as "0", so the field is not left empty.
    const QString avatar_raw = player_.avatar.isEmpty() ? "0" : player_.avatar;
    changeFriendship("sendFriendRequest", {{"user", player_.username}, {"avatar", avatar_raw}}, "requestFriend", Asked);
}

void Profile::acceptFriend()
{
    changeFriendship("acceptFriendRequest", {}, "acceptFriend", Friends);
}

void Profile::rejectFriend()
{
    changeFriendship("deleteFriendRequest", {}, "rejectFriend", Strangers);
}

void Profile::sendPM() const
{
    Panels::open("Social/NewMessagePanel", {{"autoSendPM", player_.username}});
}

void Profile::openPartnership() const
{
    if (player_.part_id > 0)
        emit entries().openPartnershipProfile(player_.part_id);
}

void Profile::banChat()
{
    offerBan("chat", "Unban chat", "This player is banned on chat for ", player_.ban_chat_time,
             player_.ban_chat_reason);
}

void Profile::banAccount()
{
    offerBan("account", "Unban Account", "This player is banned on account for ", player_.ban_user_time,
             player_.ban_user_reason);
}

void Profile::offerBan(const QString& type, const QString& unbanTitle, const QString& bannedFor, qint64 until,
                       const QString& reason)
{
    // Set before the panel or the popup opens, since the button's text and both ban requests read
    // it.
    banType_ = type;
    const qint64 left = until - GLOBAL::server_time;
    // A ban that has run out, or a time of 0, opens the panel for a new one. A ban still running
    // is offered for lifting instead.
    if (left <= 0) {
        set_banning(true);
        return;
    }
    // The hours are rounded up, so 3601 seconds left read as 2 hours and a single second as 1.
    messages::printDialogPopup(
        whileAlive(this, [this] { unbanAction(); }), unbanTitle,
        bannedFor + QString::number((left + hour - 1) / hour) + " hours for the next reason: " + reason, "UNBAN");
}

void Profile::banAction(const QString& reason, const QString& hours)
{
    // Text that is not a number converts to 0 and is dropped here along with zero and negative
    // hours.
    if (hours.toInt() <= 0)
        return;
    GLOBAL::online("banUser", ENV::URL_LOGISTICS,
                   {{"user_id", openProfileID}, {"ban_type", banType_}, {"reason", reason}, {"time", hours}},
                   "banAction")
        .modal()
        .then(this, [this, reason, hours](const Reply& reply) { checkBan(reply, hours.toInt(), reason); });
}

void Profile::unbanAction()
{
    GLOBAL::online("unbanUser", ENV::URL_LOGISTICS, {{"user_id", openProfileID}, {"ban_type", banType_}}, "unbanAction")
        .modal()
        .then(this, [this](const Reply& reply) { checkBan(reply, 0, {}); });
}

void Profile::checkBan(const Reply& reply, qint64 hours, const QString& reason)
{
    banning = false;
    const QString type = reply.text("data.type");
    const QString action = reply.text("data.action");
    if (action != "ban" && action != "unban")
        return;
    // Worked out here so that offerBan() knows the new end without another load: 2 hours at server
    // time 1000 give 8200. Lifting a ban gives 0, which offerBan() takes as no ban.
    const qint64 until = action == "ban" ? GLOBAL::server_time + hours * hour : 0;
    if (type == "chat") {
        player_.ban_chat_time = until;
        player_.ban_chat_reason = reason;
    } else if (type == "account") {
        player_.ban_user_time = until;
        player_.ban_user_reason = reason;
    }
}
