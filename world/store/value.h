/*
 * Defines the basic number, text and JSON types, and a value that holds one of the three kinds a
 * column can have.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace world {

using Int = std::int64_t;
using Text = std::string;
using Json = nlohmann::ordered_json;

/// What one column of one row holds.
struct Value {
    Value(std::integral auto number) : held(static_cast<Int>(number)) {}
    Value(double number) : held(number) {}
    Value(Text text) : held(std::move(text)) {}
    Value(std::string_view text) : held(Text(text)) {}
    // Without this overload a literal would be ambiguous between Text and string_view.
    Value(const char* text) : held(Text(text)) {}

    // The kind counts too: the integer 1 differs from the double 1.0.
    bool operator==(const Value&) const = default;

    std::variant<Int, double, Text> held;
};

} // namespace world
