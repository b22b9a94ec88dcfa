#pragma once

#include "world/store/value.h"

#include <pugixml.hpp>

namespace world {

/// Writes the flat documents of the login and the fleet update, escaping what it is given.
class Xml {
public:
    Xml();

    /// Adds an element whose children take their values from an object or a record. `children` lists them with blanks
    /// between: "rtg=rating" for a child `rtg` that holds the value of `rating`, and "km" for "km=km".
    void add(const char* element, const Json& values, std::string_view children);

    Text text() const;

private:
    pugi::xml_document m_document;
};

} // namespace world
