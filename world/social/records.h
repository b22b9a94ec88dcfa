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

} // namespace world
