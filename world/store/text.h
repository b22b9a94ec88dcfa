#pragma once

#include "world/store/value.h"

#include <optional>
#include <vector>

namespace world {

/// The pieces between separators; an empty text has none.
std::vector<Text> split(std::string_view text, char separator);
Text join(const std::vector<Text>& pieces, std::string_view separator);
Text trimmed(std::string_view text);

/// Empty unless the whole text is one number.
std::optional<Int> parseInteger(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

bool isUtf8(std::string_view text);
/// Whether a UTF-8 text has between `least` and `most` characters.
bool hasLength(std::string_view text, Int least, Int most);
/// The first `most` characters of a UTF-8 text.
Text shortened(std::string_view text, Int most);
/// Whether a text can stand as a name: no control character, and no "|", at which the game cuts messages off.
bool isPlainLine(std::string_view text);

} // namespace world
