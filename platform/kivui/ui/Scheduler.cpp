#include <kivui/ui/Scheduler.h>

#include <kivui/ui/UI_NodeManager.h>
#include <kivui/ui/internal/WindowSystem.h>

#include <kivcore/utility/Immortal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace kivui::ui {

namespace {

/// Sums of delays differ in their last bits from the time that a test advances by.
constexpr double kTolerance = 1e-9;

struct Entry
{
    Timer const* timer;
    double due;
    std::uint64_t serial;
    boost::function<void()> function;
};

struct Queue
{
    /// By due time, and among equals in the order of starting.
    std::vector<Entry> entries;
    std::uint64_t nextSerial = 0;
    std::optional<double> manualTime;
};

Queue& GetQueue()
{
    return kivcore::utility::Immortal<Queue>();
}

void RequestWakeUp()
{
    Queue const& queue = GetQueue();
    if (queue.manualTime || queue.entries.empty())
        windowsystem::WakeUpAfter(std::nullopt);
    else
        windowsystem::WakeUpAfter(std::max(0.0, queue.entries.front().due - scheduler::Now()));
}

} // namespace

void Timer::Start(double seconds, boost::function<void()> function)
{
    Stop();
    Queue& queue = GetQueue();
    double const due = scheduler::Now() + seconds;
    auto const place = std::ranges::upper_bound(queue.entries, due, {}, &Entry::due);
    queue.entries.insert(place, {this, due, queue.nextSerial++, std::move(function)});
    RequestWakeUp();
}

void Timer::Stop()
{
    auto& entries = GetQueue().entries;
    auto const found = std::ranges::find(entries, this, &Entry::timer);
    if (found == entries.end())
        return;

    // What the function holds may own further timers, so it goes only when the queue is whole again.
    auto const function = std::move(found->function);
    entries.erase(found);
    RequestWakeUp();
}

bool Timer::IsRunning() const
{
    auto const& entries = GetQueue().entries;
    return std::ranges::find(entries, this, &Entry::timer) != entries.end();
}

namespace scheduler {

double Now()
{
    static auto const start = std::chrono::steady_clock::now();
    return GetQueue().manualTime.value_or(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Block(double seconds)
{
    if (std::optional<double>& manualTime = GetQueue().manualTime)
        *manualTime += seconds;
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::size_t GetTimerCount()
{
    return GetQueue().entries.size();
}

void SetManualClock(bool manual)
{
    GetQueue().manualTime = manual ? std::optional(Now()) : std::nullopt;
    RequestWakeUp();
}

void Advance(double seconds)
{
    Queue& queue = GetQueue();
    double const end = queue.manualTime.value() + seconds;
    RunDueTimers();
    while (*queue.manualTime < end)
    {
        auto const next = std::ranges::upper_bound(queue.entries, *queue.manualTime + kTolerance, {}, &Entry::due);
        queue.manualTime = next == queue.entries.end() ? end : std::min(end, next->due);
        RunDueTimers();
    }
}

void RunDueTimers()
{
    Queue& queue = GetQueue();
    double const now = Now() + kTolerance;
    // A timer without delay that starts itself again waits for the next round.
    std::uint64_t const firstNewSerial = queue.nextSerial;
    auto const isDue = [&](Entry const& entry) { return entry.due <= now && entry.serial < firstNewSerial; };

    for (auto due = std::ranges::find_if(queue.entries, isDue); due != queue.entries.end();
         due = std::ranges::find_if(queue.entries, isDue))
    {
        auto const function = std::move(due->function);
        queue.entries.erase(due);
        // The call may run a dialog, during which the other timers must go on.
        RequestWakeUp();
        CallReportingErrors(function);
    }
    RequestWakeUp();
}

} // namespace scheduler

} // namespace kivui::ui
