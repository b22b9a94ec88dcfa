#pragma once

#include "world/store/value.h"

#include <memory>
#include <utility>
#include <vector>

/// A record declares each field once. Its table, its SQL, its JSON and the reading of its data file follow from that:
///
///     struct Loan {
///         RECORD("loans")
///         FIELD(Int, company_id)
///         FIELD(double, rate)
///     };
///
/// Every record has an `id`. A field is an Int, a double or a Text, and stands on a line of its own.
#define RECORD(name)                                                                                                   \
    static constexpr const char* table = name;                                                                         \
    static constexpr int firstLine = __LINE__;                                                                         \
    ::world::Snapshot stored{};                                                                                        \
    FIELD(::world::Int, id)

#define FIELD(Type, name)                                                                                              \
    Type name{};                                                                                                       \
    ::world::Field field(::world::Line<__LINE__ - firstLine>)                                                          \
    {                                                                                                                  \
        return {#name, &name};                                                                                         \
    }

namespace world {

struct Field {
    const char* name;
    std::variant<Int*, double*, Text*> member;

    Value value() const;
};
using Fields = std::vector<Field>;

/// The values with which a record was last read or written, so that saving it writes only what has changed.
using Snapshot = std::shared_ptr<const std::vector<Value>>;

template <int>
struct Line {
};

template <class R>
concept Record = requires(R record)
{
    record.field(Line<0>());
};

namespace detail {

// Fields are found by their line; this many lines without one end the record.
constexpr int widestGap = 10;

template <class R, int line>
constexpr bool hasField = requires(R record)
{
    record.field(Line<line>());
};

template <class R, int line, int... steps>
constexpr bool hasFieldAfter(std::integer_sequence<int, steps...>)
{
    return (hasField<R, line + 1 + steps> || ...);
}

template <int line, class R>
void collectFields(R& record, Fields& fields)
{
    if constexpr (hasField<R, line>)
        fields.push_back(record.field(Line<line>()));
    if constexpr (hasFieldAfter<R, line>(std::make_integer_sequence<int, widestGap>()))
        collectFields<line + 1>(record, fields);
}

Json toJson(const Fields& fields);

} // namespace detail

/// The fields in their order, `id` first.
template <Record R>
Fields fieldsOf(R& record)
{
    Fields fields;
    fields.reserve(16);
    detail::collectFields<0>(record, fields);
    return fields;
}

/// Lets a record, or a vector of them, stand wherever JSON is expected.
template <Record R>
void to_json(Json& json, const R& record)
{
    json = detail::toJson(fieldsOf(const_cast<R&>(record)));
}

} // namespace world
