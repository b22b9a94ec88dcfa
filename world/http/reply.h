#pragma once

#include "world/http/message.h"

#include <optional>

namespace world {

/// What an operation answers: the envelope, unless it has a `body` of its own.
struct Reply {
    Text status = "success";
    Message message = "done";
    Text code;
    Json data = Json::object();
    /// Further members of the envelope itself, such as `block_more`.
    Json extra = Json::object();
    std::optional<Text> body;

    Text render(std::string_view language) const;
};

Reply success(Json data = Json::object(), Message message = "done");
/// A reply without the envelope: a number or an XML document.
Reply bare(Int number);
Reply bare(Text document);

/// Thrown to answer with an "error" envelope. Whatever the operation had changed is undone.
struct Refusal {
    Message message;
    Text code;
    Json data = Json::object();
};

/// Refuses with the message of that key unless the condition holds.
void require(bool condition, const char* key);
void require(bool condition, const char* key, Json arguments);

/// What `found` holds; refuses if it holds nothing.
template <class T>
T required(std::optional<T> found, const char* key = "not_found")
{
    require(found.has_value(), key);
    return std::move(*found);
}

template <class T>
const T& required(const T* found, const char* key = "not_found")
{
    require(found != nullptr, key);
    return *found;
}

} // namespace world
