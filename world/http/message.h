#pragma once

#include "world/store/value.h"

#include <array>

namespace world {

/// The columns of the files in data/messages, after the key.
inline constexpr std::array<std::string_view, 6> languages{"en", "ro", "de", "es", "it", "pl"};

/// Something to tell a player, not yet in any language: a key of data/messages, and what fills its %placeholders%.
/// An argument is a number, a text or another Message.
class Message {
public:
    Message(const char* key) : Message(Text(key)) {}
    Message(Text key, Json arguments = Json::object());

    /// In English if the language is not one of the six.
    Text in(std::string_view language) const;

    /// The form in which a message is kept in a column, to be read later in whatever language the player uses then.
    Text stored() const;
    /// Reads such a column. A text that is no stored message is returned as it is.
    static Text translate(const Text& stored, std::string_view language);

    friend void to_json(Json& json, const Message& message) { json = message.m_json; }

private:
    Json m_json;
};

} // namespace world
