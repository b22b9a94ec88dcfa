#include "world/social/people.h"
#include "world/store/text.h"

namespace world {
namespace {

constexpr Int publicChannels = 6;
constexpr Int firstPartnershipChannel = 100000;
constexpr Int mostLines = 200;

Int allowedChannel(const Player& player, const Form& form)
{
    const Int channel = form.integer("channel");
    if (channel > firstPartnershipChannel)
        require(channel - firstPartnershipChannel == player.user().part_id, "chat_members_only");
    else
        require(channel < publicChannels, "chat_no_channel");
    return channel;
}

Text typedMessage(const Form& form, Int most)
{
    const Text& message = form.text("message");
    require(!trimmed(message).empty() && hasLength(message, 1, most), "message_length", {{"most", most}});
    return message;
}

Reply chatAfter(const Player& player, Int channel, Int lastId, Int limit)
{
    return success(
        {{"chat", player.db.rows("SELECT l.id, l.user_id, username AS user, avatar, message, date, "
                                 "MAX(premium_table, premium_speed, premium_drivers) >= ? AS premium "
                                 "FROM chat_lines l JOIN players USING (user_id, world_id) "
                                 "JOIN accounts a ON a.id = l.user_id "
                                 "WHERE world_id = ? AND channel = ? AND l.id > ? ORDER BY l.id DESC LIMIT ?",
                                 player.now, player.world.id, channel, lastId, limit)}});
}

Reply getChat(Player& player, const Form& form)
{
    const Int channel = allowedChannel(player, form);
    return form.has("from_id") ? chatAfter(player, channel, form.integer("from_id"), mostLines)
                               : chatAfter(player, channel, 0, form.integer("limit", 1, mostLines));
}

Reply sendChat(Player& player, const Form& form)
{
    const Account account = player.account();
    require(account.ban_chat_time <= player.now, "chat_banned",
            {{"hours", (account.ban_chat_time - player.now + hour - 1) / hour}, {"reason", account.ban_chat_reason}});
    const Int channel = allowedChannel(player, form);
    const ChatLine line = player.db.insert(ChatLine{.world_id = player.world.id,
                                                    .channel = channel,
                                                    .part_id = std::max<Int>(channel - firstPartnershipChannel, 0),
                                                    .user_id = player.userId,
                                                    .message = typedMessage(form, 300),
                                                    .date = player.now});
    return chatAfter(player, channel, line.id - 1, 1);
}

Json messagesJson(const Player& player, const std::vector<PrivateMessage>& messages)
{
    Json rows = Json::array();
    for (const PrivateMessage& message : messages) {
        Json& row = rows.emplace_back(message);
        row["text"] = message.translated ? player.translate(message.text) : message.text;
        describe(player, message.sender_id, row, "sender_name", "sender_avatar");
        describe(player, message.receiver_id, row, "receiver_name", "receiver_avatar");
    }
    return {{"pm", rows}};
}

Reply getPMConversations(Player& player, const Form&)
{
    return success(messagesJson(
        player, player.db.all<PrivateMessage>("id IN (SELECT MAX(id) FROM private_messages WHERE world_id = ? AND "
                                              "? IN (sender_id, receiver_id) GROUP BY conversation) ORDER BY id DESC",
                                              player.world.id, player.userId)));
}

Reply getPMConversation(Player& player, const Form& form)
{
    const Text conversation = conversationOf(player.userId, form.integer("other_user_id"));
    const auto messages = player.db.all<PrivateMessage>("world_id = ? AND conversation = ? ORDER BY id DESC LIMIT ?",
                                                        player.world.id, conversation, mostLines);
    player.db.run("UPDATE private_messages SET readed = 1 WHERE world_id = ? AND conversation = ? AND receiver_id = ?",
                  player.world.id, conversation, player.userId);
    return success(messagesJson(player, messages));
}

bool hasBlocked(const Player& player, Int userId, Int chat)
{
    return player.db.integer("SELECT 1 FROM black_list WHERE company_id = ? AND blocked_id = ? AND chat = ?", player.id,
                             userId, chat);
}

Reply sendPM(Player& player, const Form& form)
{
    const Player receiver = required(player.world.findUser(trimmed(form.text("to"))), "unknown_player");
    require(receiver.id != player.id, "social_yourself");
    require(!hasBlocked(receiver, player.userId, 0), "message_blocked");
    const PrivateMessage message = player.db.insert(letter(player, receiver, typedMessage(form, 1000)));
    return success(messagesJson(player, {message}), "message_sent");
}

Reply addUserToBlacklist(Player& player, const Form& form)
{
    const Player other = otherPlayer(player, form, "blocked_id");
    const Int chat = form.integer("chat", 0, 1);
    if (!hasBlocked(player, other.userId, chat))
        player.add(BlackListEntry{.blocked_id = other.userId, .blocked_user = other.account().username, .chat = chat});
    return success();
}

Reply removeUserFromBlacklist(Player& player, const Form& form)
{
    player.db.run("DELETE FROM black_list WHERE company_id = ? AND blocked_id = ? AND chat = ?", player.id,
                  form.integer("blocked_id"), form.integer("chat", 0, 1));
    return success();
}

const Feature feature("social/messaging", [](Module& module) {
    module.serve(Server::Logistics, "custom/getChat.php", getChat);
    module.serve(Server::Logistics, "sendChat", sendChat);
    module.serve(Server::Logistics, "getPMConversations", getPMConversations);
    module.serve(Server::Logistics, "getPMConversation", getPMConversation);
    module.serve(Server::Logistics, "sendPM", sendPM);
    module.serve(Server::Logistics, "addUserToBlacklist", addUserToBlacklist);
    module.serve(Server::Logistics, "removeUserFromBlacklist", removeUserFromBlacklist);
});

} // namespace
} // namespace world
