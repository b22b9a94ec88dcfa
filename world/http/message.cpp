/*
 * Looks up message texts by key and language and fills in their placeholders. The table is read
 * from the embedded files on first use and shared afterwards. A message keeps only its key and
 * arguments as JSON, so one that was stored can be rendered later in another language.
 */
#include "world/http/message.h"

#include "world/store/embedded.h"

namespace world {
namespace {

/// The cells of every row by its key.
const std::map<Text, std::vector<Text>>& rows()
{
    static const auto all = [] {
        std::map<Text, std::vector<Text>> read;
        for (const auto& file : embeddedFiles()) {
            if (!file.first.starts_with("messages/"))
                continue;
            auto lines = readCells(file.first);
            // Starts at 1 because the first line of each file is its heading.
            for (size_t i = 1; i < lines.size(); ++i)
                read[lines[i].front()].swap(lines[i]);
        }
        return read;
    }();
    return all;
}

// An object is a message and is looked up; anything else is an argument written out as it is.
// Arguments are rendered by the same function, so a message inside another comes out in the same
// language.
Text render(const Json& value, size_t column)
{
    if (!value.is_object())
        return value.is_string() ? value.get<Text>() : value.dump();

    Text key = value.value("key", "");
    const auto row = rows().find(key);
    if (row == rows().end())
        return key;

    // One pass over the pattern alone, so that a name which looks like a placeholder stays as it is.
    const Text& pattern = row->second.at(column);
    const Json arguments = value.value("with", Json::object());
    Text text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const size_t end = pattern[at] == '%' ? pattern.find('%', at + 1) : Text::npos;
        const auto found = end == Text::npos ? arguments.end() : arguments.find(pattern.substr(at + 1, end - at - 1));
        // Without a matching argument only the "%" itself is copied and the scan goes on behind
        // it, so "50% off" survives.
        if (found == arguments.end()) {
            text += pattern[at];
        } else {
            text += render(*found, column);
            at = end;
        }
    }
    return text;
}

size_t columnOf(std::string_view language)
{
    const auto found = std::ranges::find(languages, language);
    // Column 0 is the key, so "en" is 1 and "de" is 3.
    return found == languages.end() ? 1 : 1 + static_cast<size_t>(found - languages.begin());
}

} // namespace

Message::Message(Text key, Json arguments)
{
    // A mistyped key fails where the message is made, whereas render falls back to showing the
    // key.
    if (!rows().contains(key))
        throw std::logic_error("no message has the key " + key);
    m_json = {{"key", std::move(key)}, {"with", std::move(arguments)}};
}

Text Message::in(std::string_view language) const
{
    return render(m_json, columnOf(language));
}

Text Message::stored() const
{
    return m_json.dump();
}

Text Message::translate(const Text& stored, std::string_view language)
{
    // Parsing without exceptions lets plain text through: whatever is not a JSON object is
    // returned unchanged.
    const Json json = Json::parse(stored, nullptr, false);
    return json.is_object() ? render(json, columnOf(language)) : stored;
}

} // namespace world
