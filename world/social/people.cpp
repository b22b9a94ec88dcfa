/*
 * Finds the other player of a social action and builds what two players of one world share.
 * Friendships, messages and conversation keys are held by user id, while the check against
 * choosing oneself compares player ids.
 */
#include "world/social/people.h"

namespace world {

Player otherPlayer(Player& player, const Form& form, const Text& field)
{
    const Player other = required(player.world.findUser(form.integer(field)), "unknown_player");
    require(other.id != player.id, "social_yourself");
    return other;
}

void describe(const Player& asker, Int userId, Json& row, const Text& name, const Text& avatar)
{
    // The user must have a player in the asker's world: the first row is read without a check for
    // an empty result.
    const Json found = asker.db.rows("SELECT username, avatar FROM players JOIN accounts a ON a.id = user_id "
                                     "WHERE user_id = ? AND world_id = ?",
                                     userId, asker.world.id);
    row[name] = found.at(0).at("username");
    row[avatar] = found.at(0).at("avatar");
}

Text conversationOf(Int oneUser, Int otherUser)
{
    // The smaller id goes first, so 7 writing to 3 and 3 writing to 7 both give "3-7".
    return std::to_string(std::min(oneUser, otherUser)) + '-' + std::to_string(std::max(oneUser, otherUser));
}

PrivateMessage letter(const Player& sender, const Player& receiver, const Text& text)
{
    return {.world_id = sender.world.id,
            .sender_id = sender.userId,
            .receiver_id = receiver.userId,
            .text = text,
            .conversation = conversationOf(sender.userId, receiver.userId),
            .time = sender.now};
}

std::optional<Friendship> friendshipWith(const Player& player, Int userId)
{
    return player.db.first<Friendship>("world_id = ?1 AND (friend1, friend2) IN (VALUES (?2, ?3), (?3, ?2))",
                                       player.world.id, player.userId, userId);
}

} // namespace world
