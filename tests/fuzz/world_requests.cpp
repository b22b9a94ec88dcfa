// The local world's request handling: the first line is the path of an operation, the rest the form posted to it.
// Each input meets the same fresh store, in which the demo account has just logged in.
#include "world/core/service.h"
#include "world/http/form.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace world;

constexpr Int now = 1'709'547'600;

Settings settings()
{
    Settings settings = Settings::builtIn();
    settings.forTests = true;
    return settings;
}

Request request(const Text& path, const Text& body, const Text& login)
{
    return {path, body, settings().text("servers/SERVER_TOKEN"), "en", login, "http://127.0.0.1:1"};
}

struct Store {
    fs::path folder;
    fs::path fresh;
    fs::path used;
    Text login;

    Store()
    {
        folder = fs::temp_directory_path() / ("dunvarel-fuzz-" + std::to_string(getpid()));
        fs::create_directories(folder);
        fresh = folder / "fresh.sqlite3";
        used = folder / "used.sqlite3";
        Service service(fresh, settings(), [] { return now; });
        const Response reply =
            service.handle(request("/eu/standard/logistics/makeLogin2", "username=demo&password=demo", {}));
        login = Json::parse(reply.body).at("data").at("token").get<Text>();
    }
    ~Store() { fs::remove_all(folder); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Store store;

    const Text input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\n');
    const Text path = input.substr(0, end);
    const Text body = end == Text::npos ? Text() : input.substr(end + 1);

    fs::copy_file(store.fresh, store.used, fs::copy_options::overwrite_existing);
    Service service(store.used, settings(), [] { return now; });
    const Response response = service.handle(request(path, body, store.login));
    // The world has written what went wrong; any refusal should have been an error envelope instead.
    if (response.status == 500)
        std::abort();
    return 0;
}
