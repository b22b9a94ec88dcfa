#include "world/http/reply.h"

namespace world {

Text Reply::render(std::string_view language) const
{
    if (body)
        return *body;
    Json envelope{{"status", status}, {"message", message.in(language)}};
    if (!code.empty())
        envelope["code"] = code;
    envelope.update(extra);

    // The data can be large, so it is written from where it is and not copied into the envelope.
    Text text = envelope.dump();
    text.pop_back();
    return text + ",\"data\":" + data.dump() + '}';
}

Reply success(Json data, Message message)
{
    return {.message = std::move(message), .data = data.is_null() ? Json::object() : std::move(data)};
}

Reply bare(Int number)
{
    return bare(std::to_string(number));
}

Reply bare(Text document)
{
    return {.body = std::move(document)};
}

void require(bool condition, const char* key)
{
    if (!condition)
        throw Refusal{key};
}

void require(bool condition, const char* key, Json arguments)
{
    if (!condition)
        throw Refusal{Message(key, std::move(arguments))};
}

} // namespace world
