/*
 * Each activity scope pushes an open interval on its thread's log and, when it ends, moves it to a
 * bounded buffer of finished ones and adds its time to the total of its label. All logs and totals
 * sit in one recorder behind one mutex, and a thread-local owner ties a log to its thread. The
 * readers copy what they need under that same lock, so they can be called while threads work.
 */
#include <kivcore/threads/ThreadActivity.h>

#include <kivcore/debug/DebugMonitor.h>
#include <kivcore/threads/ThreadID.h>
#include <kivcore/utility/Immortal.h>

#include <boost/circular_buffer.hpp>

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <list>
#include <mutex>

namespace kivcore::threads {

namespace {

using Ticks = HighPrecisionTime::Ticks;

constexpr char kMainThreadName[] = "Main thread";

std::string GetThreadName()
{
    // On Linux the first thread of a process has the process ID as its thread ID.
    if (gettid() == getpid())
        return kMainThreadName;
    // One byte more than the longest name, for the terminating zero.
    char name[kMaxThreadNameLength + 1] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

struct ThreadLog
{
    std::string name;
    unsigned number = 0;
    bool ended = false;
    // A stack of the open activities, innermost last.
    std::vector<ActivityInterval> running;
    boost::circular_buffer_space_optimized<ActivityInterval> finished{ActivityScope::kMaxIntervalsPerThread};
};

struct Recorder
{
    std::mutex mutex;
    // A list, because each LogOwner keeps a pointer to its log while others are added and erased.
    std::list<ThreadLog> logs;
    unsigned threadCount = 0;
    std::map<std::string, ActivityTotal> totals;
};

Recorder& GetRecorder()
{
    return utility::Immortal<Recorder>();
}

/// Ties a log to the life of a thread.
class LogOwner
{
public:
    ~LogOwner()
    {
        Recorder& recorder = GetRecorder();
        std::scoped_lock const lock(recorder.mutex);
        if (mLog)
            mLog->ended = true;
        // One log ends per call, so a single erase is enough to get back to the limit.
        if (std::ranges::count(recorder.logs, true, &ThreadLog::ended) >
            std::ptrdiff_t{ActivityScope::kMaxEndedThreads})
            recorder.logs.erase(std::ranges::find(recorder.logs, true, &ThreadLog::ended));
    }

    /// The caller holds the recorder's lock.
    ThreadLog& GetLog(Recorder& recorder)
    {
        if (!mLog)
            mLog = &recorder.logs.emplace_back(ThreadLog{.name = GetThreadName(), .number = recorder.threadCount++});
        return *mLog;
    }

private:
    ThreadLog* mLog = nullptr;
};

thread_local LogOwner tLogOwner;

std::string DescribeThreads()
{
    Recorder& recorder = GetRecorder();
    std::scoped_lock const lock(recorder.mutex);
    auto const busy = std::ranges::count_if(recorder.logs, [](ThreadLog const& log) { return !log.running.empty(); });
    std::uint64_t jobs = 0;
    for (auto const& [label, total] : recorder.totals)
        jobs += total.count;
    return "Threads that have worked: " + std::to_string(recorder.threadCount) + "\nBusy now: " + std::to_string(busy) +
           "\nJobs finished: " + std::to_string(jobs);
}

debug::DebugMonitorSource const kThreads("Threads", DescribeThreads);

} // namespace

ActivityScope::ActivityScope(ActivityKind kind, std::string label) : mLabel(std::move(label))
{
    Recorder& recorder = GetRecorder();
    std::scoped_lock const lock(recorder.mutex);
    auto& running = tLogOwner.GetLog(recorder).running;
    // The depth is the number of scopes already open on this thread: 0 for the outermost, 1 for a
    // scope inside it.
    running.push_back(
        {.start = HighPrecisionTime::Now(), .kind = kind, .depth = static_cast<std::uint16_t>(running.size())});
}

ActivityScope::~ActivityScope()
{
    Recorder& recorder = GetRecorder();
    std::scoped_lock const lock(recorder.mutex);
    ThreadLog& log = tLogOwner.GetLog(recorder);
    ActivityInterval interval = log.running.back();
    log.running.pop_back();
    interval.end = HighPrecisionTime::Now();
    // A full buffer overwrites its oldest interval here.
    log.finished.push_back(interval);

    ActivityTotal& total = recorder.totals[mLabel];
    ++total.count;
    total.time += interval.end - interval.start;
    total.longest = std::max(total.longest, interval.end - interval.start);
}

std::vector<ThreadActivity> GetThreadActivity(Ticks since)
{
    Recorder& recorder = GetRecorder();
    std::scoped_lock const lock(recorder.mutex);
    // Read under the lock, so that no recorded start lies after it.
    Ticks const now = HighPrecisionTime::Now();

    std::vector<ThreadActivity> threads;
    for (ThreadLog const& log : recorder.logs)
    {
        // Ends are taken under the lock just before storing, so the buffer is sorted by them and
        // can be searched by halves. With ends 10, 20 and 30 and `since` 20, the copy begins at
        // 30.
        auto const first = std::ranges::upper_bound(log.finished, since, {}, &ActivityInterval::end);
        std::vector<ActivityInterval> intervals(first, log.finished.end());
        for (ActivityInterval interval : log.running)
        {
            interval.end = now;
            intervals.push_back(interval);
        }
        // Inner activities finish first and so are stored first. Sorting by depth puts the outer
        // ones ahead, and a stable sort keeps the order of time within one depth.
        std::ranges::stable_sort(intervals, {}, &ActivityInterval::depth);
        if (!log.ended || !intervals.empty())
            threads.push_back({log.name, log.number, log.name == kMainThreadName, std::move(intervals)});
    }
    return threads;
}

std::map<std::string, ActivityTotal> GetActivityTotals()
{
    Recorder& recorder = GetRecorder();
    std::scoped_lock const lock(recorder.mutex);
    return recorder.totals;
}

} // namespace kivcore::threads
