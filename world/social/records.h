#pragma once

#include "world/store/record.h"

namespace world {

/// Sender and receiver are user ids.
struct PrivateMessage {
    RECORD("private_messages")
    FIELD(Int, world_id)
    FIELD(Int, sender_id)
    FIELD(Int, receiver_id)
    FIELD(Text, text)
    FIELD(Text, conversation)
    FIELD(Int, time)
    FIELD(Int, readed)
    /// 1 when `text` is a stored Message. What a player typed is never read as one.
    FIELD(Int, translated)
};

struct ChatLine {
    RECORD("chat_lines")
    FIELD(Int, world_id)
    FIELD(Int, channel)
    /// The partnership whose chat it is in, or 0 for a public channel.
    FIELD(Int, part_id)
    FIELD(Int, user_id)
    FIELD(Text, message)
    FIELD(Int, date)
};

/// A friendship or the request for one, by user ids. `friend1` is who asked.
struct Friendship {
    RECORD("friendships")
    FIELD(Int, world_id)
    FIELD(Int, friend1)
    FIELD(Int, friend2)
    FIELD(Int, accepted)
    FIELD(Int, asked_at)
};

/// A seat taken in a friend's coffee house, by user ids. Once collected it is free, but its visitor still has to wait.
struct Visit {
    RECORD("visits")
    FIELD(Int, world_id)
    FIELD(Int, host)
    FIELD(Int, visitor_id)
    FIELD(Int, collected)
    FIELD(Int, time)
};

} // namespace world
