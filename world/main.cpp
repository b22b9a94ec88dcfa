/*
 * Starts the world as a process of its own: reads the options, locks the data folder, opens the
 * service on its database and serves requests until the process ends. Time comes from one Clock,
 * shared by the service and the thread that follows standard input. Start-up faults are thrown up
 * to main, which prints them and exits with a failure.
 */
#include "world/core/dice.h"
#include "world/core/service.h"
#include "world/http/listener.h"
#include "world/store/text.h"

#include <fcntl.h>
#include <sys/file.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

using namespace world;
namespace fs = std::filesystem;

constexpr const char* usage =
    "usage: dunvarel-world [--port N] [--data DIR] [--settings FILE] [--time UNIX] [--watch-input] [--manual-clock]";
constexpr Int latestTime = 253'402'300'799; // the end of the year 9999

struct Options {
    int port = 0;
    fs::path data;
    fs::path settings;
    std::optional<Int> time;
    bool watchInput = false;
    bool manualClock = false;
};

fs::path defaultDataFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "dunvarel/world";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/dunvarel/world";
}

/// Where the settings are once installed, and in a build folder.
fs::path defaultSettings()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/dunvarel/local.ini";
}

Options readOptions(const std::vector<Text>& arguments)
{
    Options options{.data = defaultDataFolder(), .settings = defaultSettings()};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Text& option = arguments[i];
        // Moves the loop's own index forward, so the value is not read as an option in the next
        // round.
        const auto value = [&] {
            if (++i == arguments.size())
                throw std::runtime_error(option + " needs a value");
            return arguments[i];
        };
        const auto number = [&](Int most) {
            // Unreadable text becomes -1 and is refused by the same test as a negative number.
            const Int read = parseInteger(value()).value_or(-1);
            if (read < 0 || read > most)
                throw std::runtime_error(option + " needs a number from 0 to " + std::to_string(most));
            return read;
        };
        if (option == "--port")
            options.port = static_cast<int>(number(65535));
        else if (option == "--data")
            options.data = value();
        else if (option == "--settings")
            options.settings = value();
        else if (option == "--time")
            options.time = number(latestTime);
        else if (option == "--watch-input")
            options.watchInput = true;
        else if (option == "--manual-clock")
            options.manualClock = true;
        else
            throw std::runtime_error("unknown argument " + option + "; " + usage);
    }
    return options;
}

/// Held until the process ends. It waits a moment, since the world of a game that was just closed may still be ending.
void lockFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    // The descriptor is deliberately not kept or closed: the lock lasts as long as it is open,
    // which is until the process ends.
    const int lock = open((folder / "world.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock < 0)
        throw std::runtime_error("cannot write to " + folder.string());
    for (int tries = 0; flock(lock, LOCK_EX | LOCK_NB) != 0; ++tries) {
        // Fifty pauses of 10 ms make about half a second before giving up.
        if (tries == 50)
            throw std::runtime_error("another world is using " + folder.string());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Runs at the pace of the system clock from any starting time, or stands still until it is set.
// Started with 1000 when the system says 5000, the offset is -4000, and a minute later now gives
// 1060. In manual mode the base is 0, so the offset is the time itself.
class Clock {
public:
    Clock(std::optional<Int> start, bool manual) : m_manual(manual) { set(start.value_or(std::time(nullptr))); }

    Int now() const { return m_offset + base(); }
    void set(Int time) { m_offset = time - base(); }

private:
    Int base() const { return m_manual ? 0 : std::time(nullptr); }

    const bool m_manual;
    // Atomic because the input thread sets it while request threads read it.
    std::atomic<Int> m_offset;
};

// Ends the process when standard input closes, so the world does not outlive the program that
// holds the other end.
[[noreturn]] void followInput(Clock& clock, bool manualClock)
{
    for (Text line; std::getline(std::cin, line);) {
        // Lines mean nothing without a manual clock, but reading must go on to notice the end of
        // input.
        if (!manualClock)
            continue;
        const auto time = line.starts_with("time ") ? parseInteger(trimmed(line.substr(5))) : std::nullopt;
        if (time)
            clock.set(*time);
        // Each line gets one answer, flushed at once, so the sender can wait for it before relying
        // on the new time.
        std::cout << (time ? "ok" : "unknown command") << std::endl;
    }
    // Whatever was answered has been committed, so there is nothing to wait for.
    std::_Exit(EXIT_SUCCESS);
}

void serve(const Options& options)
{
    Settings settings = Settings::fromFile(options.settings);
    settings.forTests = options.manualClock;
    // A test that does the same gets the same offers and prizes.
    if (options.manualClock)
        Dice::repeatable(static_cast<std::uint64_t>(options.time.value_or(0)));
    // Comes before the database is opened, so that two processes never work on the same file.
    lockFolder(options.data);

    Clock clock(options.time, options.manualClock);
    const fs::path file = options.data / "world.sqlite3";
    // Optional so that the service can be built inside the try block and still live on after it.
    std::optional<Service> opened;
    try {
        opened.emplace(file, std::move(settings), [&] { return clock.now(); });
    } catch (const std::exception& fault) {
        throw std::runtime_error(Database::explain(file, fault));
    }
    Service& service = *opened;
    Listener listener(options.port, [&](const Request& request) { return service.handle(request); });
    // Printed once the port is bound, since with port 0 the number is not known earlier. Whoever
    // started the process can connect from this line on.
    std::cout << "listening on " << listener.origin() << std::endl;

    if (options.watchInput || options.manualClock)
        std::thread(followInput, std::ref(clock), options.manualClock).detach();
    listener.run();
    // Reached only if the listener stops by itself, which counts as a failure.
    throw std::runtime_error("cannot accept connections any longer");
}

} // namespace

int main(int argc, char** argv)
{
    // Writing to a connection that the other side has closed would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        serve(readOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << "dunvarel-world: " << error.what() << '\n';
    }
    // An orderly exit would wait for the thread that reads standard input.
    std::_Exit(EXIT_FAILURE);
}
