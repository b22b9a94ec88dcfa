/*
 * Splits, joins, trims, parses and checks texts. Numbers go through one strict template that
 * refuses leftovers, and the length functions count UTF-8 characters by their first bytes.
 */
#include "world/store/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace world {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text)
{
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Both tests are needed: "12a" parses without an error, but stops before the end.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

bool startsCharacter(unsigned char byte)
{
    // Bytes of the form 10xxxxxx continue a character; all others begin one.
    return (byte & 0xC0) != 0x80;
}

} // namespace

std::vector<Text> split(std::string_view text, char separator)
{
    std::vector<Text> pieces;
    // Start may equal the size, so that a trailing separator yields a last empty piece: "a," gives
    // "a" and "".
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

Text join(const std::vector<Text>& pieces, std::string_view separator)
{
    Text text;
    for (size_t i = 0; i < pieces.size(); ++i)
        text.append(i ? separator : "").append(pieces[i]);
    return text;
}

Text trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == Text::npos ? Text() : Text(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::optional<Int> parseInteger(std::string_view text)
{
    return parse<Int>(text);
}

std::optional<double> parseNumber(std::string_view text)
{
    const auto number = parse<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

bool isUtf8(std::string_view text)
{
    // The JSON writer is the judge, since whatever is stored has to get through it later.
    try {
        // dump() throws on invalid UTF-8. An empty text still passes, because its dump is a pair
        // of quotes.
        return !Json(text).dump().empty();
    } catch (const Json::type_error&) {
        return false;
    }
}

bool hasLength(std::string_view text, Int least, Int most)
{
    const Int length = std::ranges::count_if(text, startsCharacter);
    return length >= least && length <= most;
}

Text shortened(std::string_view text, Int most)
{
    // The count drops at first bytes alone, so the cut falls before character most + 1 and never
    // inside a character.
    const auto end = std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && most-- == 0; });
    return {text.begin(), end};
}

bool isPlainLine(std::string_view text)
{
    // The byte must be unsigned, or the bytes of non-ASCII characters could be negative and pass
    // for control characters.
    return std::ranges::none_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F || byte == '|'; });
}

} // namespace world
