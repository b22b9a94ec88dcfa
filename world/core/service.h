#pragma once

#include "world/core/settings.h"
#include "world/http/exchange.h"
#include "world/store/database.h"

#include <mutex>

namespace world {

/// All the game's servers in one: finds the operation that a request names, checks who asks, and runs it in one
/// transaction. Requests may come from any thread and are answered one at a time.
class Service {
public:
    Service(const std::filesystem::path& file, Settings settings, std::function<Int()> clock);

    Response handle(const Request& request);

    Database& database() { return m_db; }
    const Settings& settings() const { return m_settings; }

private:
    const Settings m_settings;
    const std::function<Int()> m_clock;
    Database m_db;
    std::mutex m_mutex;
};

} // namespace world
