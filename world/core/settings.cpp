/*
 * Reads an ini text into one map under "section/key" and hands out values by that name. Lookups
 * throw on a missing or empty value instead of falling back to a default.
 */
#include "world/core/settings.h"

#include "world/store/text.h"

#include <fstream>
#include <sstream>

namespace world {

Settings::Settings(std::string_view ini)
{
    Text section;
    int number = 0;
    // The first equals sign splits a line, so under [servers] the line "a = b=c" stores "b=c" as
    // "servers/a". A key that comes twice keeps its last value.
    for (const Text& written : split(ini, '\n')) {
        ++number;
        const Text line = trimmed(written);
        const size_t equals = line.find('=');
        if (line.empty() || line.starts_with(';') || line.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']'))
            section = line.substr(1, line.size() - 2);
        else if (equals != Text::npos)
            m_values[section + '/' + trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
        else
            throw std::runtime_error("cannot read line " + std::to_string(number) + " of the settings");
    }
    // Called only for the exception, so that a missing value shows at the start and not during a
    // request.
    text("servers/SERVER_TOKEN");
    text("servers/quick_password");
}

Settings Settings::fromFile(const std::filesystem::path& file)
{
    std::ostringstream content;
    // Inserting an empty buffer also sets the fail bit, so an empty file is refused like one that
    // cannot be opened.
    if (!(content << std::ifstream(file).rdbuf()))
        throw std::runtime_error("cannot read the settings in " + file.string());
    return Settings(content.str());
}

const Text& Settings::text(const Text& key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end() || found->second.empty())
        throw std::runtime_error("the settings lack " + key);
    return found->second;
}

Int Settings::integer(const Text& key) const
{
    if (const auto value = parseInteger(text(key)))
        return *value;
    throw std::runtime_error("the setting " + key + " is not a whole number");
}

} // namespace world
