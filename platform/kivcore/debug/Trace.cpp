/*
 * Filters messages by a volume per category and passes them to the listeners, or to stderr when
 * there are none. Volumes and listeners have separate locks, and TraceLine has released the first
 * before Trace takes the second. A listener may therefore read or change volumes.
 */
#include <kivcore/debug/Trace.h>

#include <kivcore/threads/ThreadID.h>
#include <kivcore/utility/Immortal.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace kivcore::debug {
namespace {

using utility::Immortal;

struct Configuration
{
    std::mutex mutex;
    TraceVolumes volumes;
    // Atomic, so that TraceChangeCount can be polled without taking the mutex.
    std::atomic<int> changeCount{0};
};

struct Output
{
    // Held while listeners run, so messages of several threads do not mix; recursive, so that a
    // listener may itself trace.
    std::recursive_mutex mutex;
    // A list, because each TraceListener keeps an iterator that has to survive the coming and
    // going of others.
    std::list<TraceListener::Function> listeners;
};

} // namespace

bool TraceEnabled(std::string_view category, int level)
{
    auto& configuration = Immortal<Configuration>();
    std::scoped_lock const lock(configuration.mutex);
    // A category asked about for the first time is entered at kTraceErrors, which makes it show up
    // in GetTraceVolumes. With a volume of 3, levels up to 3 pass and 4 does not.
    return level <= configuration.volumes.try_emplace(std::string(category), kTraceErrors).first->second;
}

void SetTraceVolume(std::string_view category, int volume)
{
    auto& configuration = Immortal<Configuration>();
    std::scoped_lock const lock(configuration.mutex);
    configuration.volumes[std::string(category)] = volume;
    ++configuration.changeCount;
}

TraceVolumes GetTraceVolumes()
{
    auto& configuration = Immortal<Configuration>();
    std::scoped_lock const lock(configuration.mutex);
    return configuration.volumes;
}

int TraceChangeCount()
{
    return Immortal<Configuration>().changeCount;
}

void Trace(std::string_view text)
{
    auto& output = Immortal<Output>();
    std::scoped_lock const lock(output.mutex);
    if (output.listeners.empty())
        std::fwrite(text.data(), 1, text.size(), stderr);
    for (auto const& listener : output.listeners)
        listener(text);
}

void TraceLine(std::string_view category, int level, std::string_view message)
{
    if (TraceEnabled(category, level))
    {
        // Thread 7 tracing "ready" at level 2 in category "ui" gives "<7> <ui> <2> ready" and a
        // line end.
        Trace("<" + std::to_string(threads::GetCurrentThreadID()) + "> <" + std::string(category) + "> <" +
              std::to_string(level) + "> " + std::string(message) + "\r\n");
    }
}

TraceListener::TraceListener(Function function)
{
    auto& output = Immortal<Output>();
    std::scoped_lock const lock(output.mutex);
    mPosition = output.listeners.insert(output.listeners.end(), std::move(function));
}

TraceListener::~TraceListener()
{
    auto& output = Immortal<Output>();
    // Waits for a message being delivered on another thread, so the function is not called there
    // once the destructor has returned.
    std::scoped_lock const lock(output.mutex);
    output.listeners.erase(mPosition);
}

} // namespace kivcore::debug
