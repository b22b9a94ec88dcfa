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

Reply getOnlinePlayers(Player& player, const Form&)
{
    return bare(player.world.playersOnline());
}

const Feature feature("social/counters", [](Module& module) {
    module.table<PrivateMessage>({"receiver_id"});
    module.table<ChatLine>();
    module.serveAnyPlayer(Server::Messages, "notif/user*", unreadNotifications);
    module.serveAnyPlayer(Server::Messages, "prvMsgs/user*", unreadMessages);
    module.serveAnyPlayer(Server::Messages, "chat/chat*", newestChatLine);
    module.serveAnyPlayer(Server::Logistics, "custom/getOnlinePlayers.php", getOnlinePlayers);
});

} // namespace
} // namespace world
