#pragma once

#include <QObject>
#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace platform {

using Duration = std::chrono::milliseconds;

/// A timer on the game's own time line, which a test can move by hand. It stops when it is destroyed.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    /// Starting a timer replaces whatever it was set to before.
    void once(Duration delay, std::function<void()> action) { every(delay, 0ms, std::move(action)); }
    void every(Duration interval, std::function<void()> action) { every(interval, interval, std::move(action)); }
    void every(Duration first, Duration interval, std::function<void()> action);

    void stop();
    bool active() const;

private:
    quint64 id_ = 0;
};

/// Runs `action` once after `delay`, unless `context` has been destroyed by then.
void after(Duration delay, QObject* context, std::function<void()> action);

/// The game's monotonic time.
Duration now();

/// From here on time stands still, but for advanceTime().
void useManualTime();
/// Moves manual time on, running every timer that falls due on the way, in order.
void advanceTime(Duration span);

} // namespace platform
