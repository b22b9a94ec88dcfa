#include "world/core/module.h"
#include "world/social/records.h"

namespace world {
namespace {

Reply unreadNotifications(Player& player, const Form& form)
{
    require(form.numberInPath() == player.userId, "not_yours");
    return bare(player.db.integer("SELECT COUNT(*) FROM notifications WHERE company_id = ? AND NOT read", player.id));
}

Reply unreadMessages(Player& player, const Form& form)
{
    require(form.numberInPath() == player.userId, "not_yours");
    return bare(
        player.db.integer("SELECT COUNT(*) FROM private_messages WHERE world_id = ? AND receiver_id = ? AND NOT readed",
                          player.world.id, player.userId));
}

Reply newestChatLine(Player& player, const Form& form)
{
    return bare(player.db.integer("SELECT MAX(id) FROM chat_lines WHERE world_id = ? AND "
                                  "IIF(part_id, part_id = ?, channel = ?)",
                                  player.world.id, player.user().part_id, form.numberInPath()));
}

Reply getOnlinePlayers(Player& player, const Form& form)
{
    if (form.textOr("print", "") != "1")
        return bare(player.world.playersOnline());
    return success({{"users", player.db.rows("SELECT seen_at AS last_online, user_id, avatar, username FROM players p "
                                             "JOIN accounts a ON a.id = user_id JOIN companies c ON c.id = p.id "
                                             "WHERE p.world_id = ? AND seen_at > ? ORDER BY seen_at DESC, user_id",
                                             player.world.id, player.now - day)}});
}

Reply getNotifications(Player& player, const Form&)
{
    auto notifications = player.db.all<Notification>("company_id = ? ORDER BY last_update DESC, id DESC", player.id);
    for (Notification& entry : notifications)
        entry.notification = player.translate(entry.notification);
    player.db.run("UPDATE notifications SET read = 1 WHERE company_id = ?", player.id);
    return success({{"notifications", notifications}});
}

const Feature feature("social/counters", [](Module& module) {
    module.table<PrivateMessage>({"receiver_id"});
    module.table<ChatLine>();
    module.serveAnyPlayer(Server::Messages, "notif/user*", unreadNotifications);
    module.serveAnyPlayer(Server::Messages, "prvMsgs/user*", unreadMessages);
    module.serveAnyPlayer(Server::Messages, "chat/chat*", newestChatLine);
    module.serveAnyPlayer(Server::Logistics, "custom/getOnlinePlayers.php", getOnlinePlayers);
    module.serveAnyPlayer(Server::Logistics, "getNotifications", getNotifications);
});

} // namespace
} // namespace world
