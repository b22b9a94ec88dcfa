#pragma once

#include "world/store/value.h"

#include <limits>
#include <map>
#include <vector>

namespace world {

/// The fields that were posted. Reading one that is missing, malformed or out of range refuses the request.
class Form {
public:
    /// Of a repeated name the first value counts: an operation's own fields come before the session's, and a form
    /// that is sent again has the session's twice.
    explicit Form(std::string_view urlEncoded, Text pathSuffix = {});

    bool has(const Text& name) const { return m_fields.contains(name); }
    const Text& text(const Text& name) const;
    Text textOr(const Text& name, const Text& fallback) const { return has(name) ? text(name) : fallback; }

    /// The default range keeps sums and products of two fields from overflowing.
    Int integer(const Text& name, Int least = 0, Int most = std::numeric_limits<std::int32_t>::max()) const;
    double number(const Text& name, double least, double most) const;
    /// One id or more, joined by commas, none of them twice.
    std::vector<Int> ids(const Text& name) const;

    /// The number that stands for the "*" of an operation served as "chat/chat*".
    Int numberInPath() const;

private:
    std::map<Text, Text> m_fields;
    Text m_pathSuffix;
};

} // namespace world
