#pragma once

#include <kivcore/debug/Trace.h>
#include <kivcore/threads/QueueOnlyOnce.h>

#include <mutex>

namespace kivui::sharedui {

/// Carries the trace, and other text from any thread, over to the UI thread. While that thread is kept busy only the
/// latest text is held.
class OutputQueue
{
public:
    /// `deliver` is called on the UI thread.
    explicit OutputQueue(std::function<void(std::string const&)> deliver);

    void Post(std::string_view text);
    /// Delivers what is waiting now.
    void Flush();

private:
    std::function<void(std::string const&)> mDeliver;
    std::mutex mMutex;
    std::string mWaiting;
    boost::shared_ptr<kivcore::threads::QueueOnlyOnce> mDelivery;
    /// Last, so that no traced text arrives at members that are not there.
    kivcore::debug::TraceListener mTraceListener;
};

} // namespace kivui::sharedui
