/*
 * Runs callbacks at their due times from one shared table of jobs. A Timer holds just the id of
 * its job, while after() adds a job whose id is dropped, so it cannot be stopped. In real time one
 * single-shot Qt timer is set for the earliest job and calls runUntil(), which sets it again. Once
 * time is frozen the alarm is no longer set, and advanceTime() moves the clock and runs the jobs.
 */
#include "platform/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <map>
#include <optional>

namespace platform {
namespace {

class Schedule {
public:
    Schedule() { started_.start(); }

    Duration now() const { return manual_.value_or(Duration(started_.elapsed())); }
    // Freezing keeps the present reading, so the clock does not jump. An alarm already set may
    // still fire, but then runs only jobs due by the frozen time.
    void freeze() { manual_ = now(); }
    bool holds(quint64 id) const { return jobs_.contains(id); }
    void remove(quint64 id) { jobs_.erase(id); }

    quint64 add(Duration first, Duration interval, std::function<void()> action)
    {
        // Ids start at 1, so the 0 of a Timer that was never started matches no job.
        jobs_[++lastId_] = {now() + first, interval, std::move(action)};
        setAlarm();
        return lastId_;
    }

    void runUntil(Duration end)
    {
        // The earliest job is looked up again each round because an action may add or remove jobs.
        // A late repeating job catches up: due at 100 with interval 20, a run until 150 calls it
        // for 100, 120 and 140.
        for (auto job = earliest(); job != jobs_.end() && job->second.due <= end; job = earliest()) {
            auto& [due, interval, action] = job->second;
            // The action sees its own due time as now(); max keeps the clock from going back for
            // an overdue job.
            if (manual_)
                manual_ = std::max(*manual_, due);
            // The action may stop or restart its own timer.
            const auto run = action;
            // The table is settled before the action runs, so a one-shot job is already inactive
            // inside its own action.
            if (interval > 0ms)
                due += interval;
            else
                jobs_.erase(job);
            run();
        }
        if (manual_)
            manual_ = end;
        setAlarm();
    }

private:
    struct Job {
        Duration due;
        Duration interval;
        std::function<void()> action;
    };

    std::map<quint64, Job>::iterator earliest()
    {
        return std::ranges::min_element(jobs_, {}, [](const auto& job) { return job.second.due; });
    }

    void setAlarm()
    {
        if (manual_ || jobs_.empty())
            return;
        // The application owns the alarm. If it deletes it, the QPointer turns null instead of
        // dangling.
        if (!alarm_) {
            alarm_ = new QTimer(QCoreApplication::instance());
            alarm_->setSingleShot(true);
            alarm_->setTimerType(Qt::PreciseTimer);
            alarm_->callOnTimeout([this] { runUntil(now()); });
        }
        // Starting again replaces the earlier deadline, and an overdue job gives 0, not a negative
        // delay. Removing a job leaves the alarm alone: it then finds nothing due and is set anew.
        alarm_->start(std::max(0ms, earliest()->second.due - now()));
    }

    std::map<quint64, Job> jobs_;
    quint64 lastId_ = 0;
    QElapsedTimer started_;
    std::optional<Duration> manual_;
    QPointer<QTimer> alarm_;
};

Schedule& schedule()
{
    // Never destroyed: timers in other static objects stop themselves as the process ends.
    static auto* const instance = new Schedule;
    return *instance;
}

} // namespace

void Timer::every(Duration first, Duration interval, std::function<void()> action)
{
    stop();
    id_ = schedule().add(first, interval, std::move(action));
}

void Timer::stop()
{
    schedule().remove(id_);
}

bool Timer::active() const
{
    return schedule().holds(id_);
}

void after(Duration delay, QObject* context, std::function<void()> action)
{
    schedule().add(delay, 0ms, [context = QPointer(context), action = std::move(action)] {
        if (context)
            action();
    });
}

Duration now()
{
    return schedule().now();
}

void useManualTime()
{
    schedule().freeze();
}

void advanceTime(Duration span)
{
    schedule().runUntil(now() + span);
}

} // namespace platform
