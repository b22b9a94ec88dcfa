/*
 * Builds a small XML document under one "data" root and writes it without indentation. Each call
 * of add appends one element, whose children are picked by name from a JSON value.
 */
#include "world/http/xml.h"

#include "world/store/text.h"

#include <cmath>
#include <sstream>

namespace world {
namespace {

// Fractions are rounded to three places: 12.34567 is written as 12.346, and 0.00004 as 0.0.
Text written(const Json& value)
{
    if (value.is_string())
        return value.get<Text>();
    // Rounding keeps a nearly empty tank from being written with an exponent.
    if (value.is_number_float())
        return Json(std::round(value.get<double>() * 1000) / 1000).dump();
    return std::to_string(value.get<Int>());
}

} // namespace

Xml::Xml()
{
    m_document.append_child("data");
}

void Xml::add(const char* element, const Json& values, std::string_view children)
{
    pugi::xml_node node = m_document.document_element().append_child(element);
    for (const Text& child : split(children, ' ')) {
        const size_t equals = child.find('=');
        // A name that the values lack throws and does not yield an empty child.
        const Json& value = values.at(equals == Text::npos ? child : child.substr(equals + 1));
        node.append_child(child.substr(0, equals).c_str()).text().set(written(value).c_str());
    }
}

Text Xml::text() const
{
    std::ostringstream stream;
    m_document.save(stream, "", pugi::format_raw);
    return stream.str();
}

} // namespace world
