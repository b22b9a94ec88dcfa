#pragma once

#include "world/store/value.h"

namespace world {

/// A POST, as far as the world cares.
struct Request {
    Text path;
    Text body;
    // The three headers.
    Text token;
    Text lang;
    Text login;
    /// Where this world is reached, such as "http://127.0.0.1:4000".
    Text origin;
};

struct Response {
    int status = 200;
    Text body;
};

} // namespace world
