#pragma once

#include <boost/function.hpp>

namespace kivui::ui {

/// A call that is made later on the UI thread, unless the timer is stopped or destroyed first. The call may destroy it.
class Timer
{
public:
    Timer() = default;
    ~Timer() { Stop(); }

    Timer(Timer const&) = delete;
    Timer& operator=(Timer const&) = delete;

    /// Replaces the call that was waiting.
    void Start(double seconds, boost::function<void()> function);
    void Stop();
    bool IsRunning() const;
};

/// The time of the UI layer's timers and animations, in seconds.
namespace scheduler {

double Now();

/// Lets the time pass without handling an event or a timer.
void Block(double seconds);

/// How many timers are waiting.
std::size_t GetTimerCount();

/// For tests: while the clock is manual, time passes only in `Advance`, which makes the calls that fall due.
void SetManualClock(bool manual);
void Advance(double seconds);

/// Makes the calls that are due now.
void RunDueTimers();

} // namespace scheduler

} // namespace kivui::ui
