/*
 * Turns a posted, URL-encoded body into named fields and hands them out as checked values. The
 * constructor decodes every pair once; the readers then convert on demand, and the numeric ones go
 * through text, so its checks apply to them too. A field that fails is refused with bad_field and
 * its name.
 */
#include "world/http/form.h"

#include "world/http/reply.h"
#include "world/store/text.h"

#include <charconv>
#include <set>

namespace world {
namespace {

Text decoded(std::string_view encoded)
{
    Text text;
    for (size_t at = 0; at < encoded.size(); ++at) {
        const char* digits = encoded.data() + at + 1;
        unsigned char byte = 0;
        // An escape counts only if two hex digits follow: "%41+b" becomes "A b", while "%4g" and a
        // "%" at the end are kept as they are.
        if (encoded[at] == '%' && at + 2 < encoded.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            text += static_cast<char>(byte);
            at += 2;
        } else {
            text += encoded[at] == '+' ? ' ' : encoded[at];
        }
    }
    return text;
}

void requireValid(bool valid, const Text& name)
{
    if (!valid)
        throw Refusal{Message("bad_field", {{"field", name}})};
}

} // namespace

Form::Form(std::string_view urlEncoded, Text pathSuffix) : m_pathSuffix(std::move(pathSuffix))
{
    // Pairs are split before decoding, so an encoded "&" or "=" stays inside its value. A piece
    // without "=" is dropped.
    for (const std::string_view pair : split(urlEncoded, '&'))
        if (const size_t equals = pair.find('='); equals != Text::npos)
            m_fields.try_emplace(decoded(pair.substr(0, equals)), decoded(pair.substr(equals + 1)));
}

const Text& Form::text(const Text& name) const
{
    const auto field = m_fields.find(name);
    requireValid(field != m_fields.end() && isUtf8(field->second) && field->second.find('\0') == Text::npos, name);
    return field->second;
}

Int Form::integer(const Text& name, Int least, Int most) const
{
    const auto value = parseInteger(text(name));
    requireValid(value && *value >= least && *value <= most, name);
    return *value;
}

double Form::number(const Text& name, double least, double most) const
{
    const auto value = parseNumber(text(name));
    requireValid(value && *value >= least && *value <= most, name);
    return *value;
}

std::vector<Int> Form::ids(const Text& name) const
{
    std::vector<Int> ids;
    std::set<Int> seen;
    for (const Text& piece : split(text(name), ',')) {
        // An unreadable piece becomes 0, which the next line refuses along with negative and
        // repeated ids.
        ids.push_back(parseInteger(piece).value_or(0));
        requireValid(ids.back() > 0 && seen.insert(ids.back()).second, name);
    }
    requireValid(!ids.empty(), name);
    return ids;
}

Int Form::numberInPath() const
{
    return required(parseInteger(m_pathSuffix));
}

} // namespace world
