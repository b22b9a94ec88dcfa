#pragma once

#include "world/http/exchange.h"

#include <functional>
#include <memory>

namespace httplib {
class Server;
}

namespace world {

/// Takes POSTs on the loopback address and hands them, on several threads, to a handler.
class Listener {
public:
    /// Port 0 picks a free one. Throws if the port is taken.
    Listener(int port, std::function<Response(const Request&)> handler);
    ~Listener();

    const Text& origin() const { return m_origin; }
    /// Serves for as long as the process lives.
    void run();

private:
    std::unique_ptr<httplib::Server> m_server;
    Text m_origin;
    int m_socket = -1;
};

} // namespace world
