#include "world/http/listener.h"

#include <httplib.h>

namespace world {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr size_t largestForm = size_t{256} * 1024;
constexpr size_t threads = 4;

} // namespace

Listener::Listener(int port, std::function<Response(const Request&)> handler)
    : m_server(std::make_unique<httplib::Server>())
{
    m_server->new_task_queue = [] { return new httplib::ThreadPool(threads); };
    m_server->set_tcp_nodelay(true);
    // An idle connection that is kept open would hold one of the threads.
    m_server->set_keep_alive_max_count(1);
    m_server->set_payload_max_length(largestForm);
    // The library's own options would let a second world bind the same port.
    m_server->set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        m_socket = socket;
    });

    // The body is read here because the library's form parser loses the order of fields and refuses long forms.
    m_server->Post(".*", [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out,
                                                              const httplib::ContentReader& read) {
        Request request{.path = in.path,
                        .token = in.get_header_value("token"),
                        .lang = in.get_header_value("lang"),
                        .login = in.get_header_value("login"),
                        .origin = m_origin};
        const auto append = [&](const char* bytes, size_t size) {
            return request.body.append(bytes, size).size() <= largestForm;
        };
        if (in.is_multipart_form_data() || !read(append)) {
            out.status = std::max(out.status, 400);
            return;
        }
        const Response response = handler(request);
        out.status = response.status;
        // With a charset the library leaves the reply uncompressed, which is faster on one machine.
        out.set_content(response.body, response.body.starts_with('<') ? "application/xml; charset=utf-8"
                                                                      : "application/json; charset=utf-8");
    });

    const int bound = port == 0                                ? m_server->bind_to_any_port(loopback)
                      : m_server->bind_to_port(loopback, port) ? port
                                                               : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // The library queues five connections; one more in a burst would wait a whole second.
    ::listen(m_socket, SOMAXCONN);
    m_origin = Text("http://") + loopback + ':' + std::to_string(bound);
}

Listener::~Listener() = default;

void Listener::run()
{
    m_server->listen_after_bind();
}

} // namespace world
