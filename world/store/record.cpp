/*
 * Turns a record's fields, held as pointers into the record, into database values and JSON
 * members.
 */
#include "world/store/record.h"

namespace world {

Value Field::value() const
{
    return std::visit([](const auto* held) { return Value(*held); }, member);
}

Json detail::toJson(const Fields& fields)
{
    Json json = Json::object();
    // Appending straight to the ordered object's vector skips the search for an equal key, so
    // field names must differ.
    auto& members = json.get_ref<Json::object_t&>();
    members.reserve(fields.size());
    for (const Field& field : fields)
        std::visit([&](const auto* held) { members.emplace_back(field.name, *held); }, field.member);
    return json;
}

} // namespace world
