#pragma once

#include "world/core/module.h"
#include "world/social/records.h"

namespace world {

/// The player that a field names by user id; refuses one who is unknown or is the one who asks.
Player otherPlayer(Player& player, const Form& form, const Text& field = "user_id");

/// Adds `name` and `avatar` keys for a user to a row of a reply.
void describe(const Player& asker, Int userId, Json& row, const Text& name, const Text& avatar);

/// The same for both sides of a conversation.
Text conversationOf(Int oneUser, Int otherUser);
/// A private message written now. Not stored.
PrivateMessage letter(const Player& sender, const Player& receiver, const Text& text);

/// Whichever of the two asked for it.
std::optional<Friendship> friendshipWith(const Player& player, Int userId);

} // namespace world
