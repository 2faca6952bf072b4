#pragma once

#include <kivcore/threads/HighPrecisionTime.h>

#include <map>
#include <string>
#include <vector>

namespace kivcore::threads {

enum class ActivityKind : std::uint8_t
{
    /// A job of an executor or an event loop.
    kJob,
    /// A console command.
    kCommand
};

/// A stretch of time for which a thread was busy.
struct ActivityInterval
{
    HighPrecisionTime::Ticks start = 0;
    HighPrecisionTime::Ticks end = 0;
    ActivityKind kind = ActivityKind::kJob;
    /// How many other activities of the thread it lies in.
    std::uint16_t depth = 0;
};

struct ThreadActivity
{
    std::string name;
    /// Counts the threads in the order in which they were first busy, and is never used again.
    unsigned number = 0;
    bool isMainThread = false;
    /// Outer activities come before those that lie in them.
    std::vector<ActivityInterval> intervals;
};

/// What all finished activities of one label took.
struct ActivityTotal
{
    std::uint64_t count = 0;
    HighPrecisionTime::Ticks time = 0;
    HighPrecisionTime::Ticks longest = 0;
};

/// Records that the calling thread is busy while the scope lasts. The record is bounded: each thread keeps its latest
/// `kMaxIntervalsPerThread` intervals, and only the latest `kMaxEndedThreads` threads that ended are remembered.
class [[nodiscard]] ActivityScope
{
public:
    static constexpr std::size_t kMaxIntervalsPerThread = 4096;
    static constexpr std::size_t kMaxEndedThreads = 32;

    /// `label` is one of a small fixed set, such as the name of an executor or of a command.
    ActivityScope(ActivityKind kind, std::string label);
    ~ActivityScope();

    ActivityScope(ActivityScope const&) = delete;
    ActivityScope& operator=(ActivityScope const&) = delete;

private:
    std::string mLabel;
};

/// The threads that have ever been busy, with their intervals that end after `since`; running ones end now. Threads
/// that ended before `since` are left out.
std::vector<ThreadActivity> GetThreadActivity(HighPrecisionTime::Ticks since);

/// Totals by label, since the process began.
std::map<std::string, ActivityTotal> GetActivityTotals();

} // namespace kivcore::threads
