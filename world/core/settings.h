#pragma once

#include "world/store/value.h"

#include <filesystem>
#include <map>

namespace world {

/// The settings that the world shares with the game, by "section/key".
class Settings {
public:
    /// Throws if a line cannot be read, or a setting that the world needs is missing.
    explicit Settings(std::string_view ini);
    static Settings fromFile(const std::filesystem::path& file);

    const Text& text(const Text& key) const;
    Int integer(const Text& key) const;

    /// Trades all safety for speed: the cheapest password hashes, and no waiting for the disk.
    bool forTests = false;

private:
    std::map<Text, Text> m_values;
};

} // namespace world
