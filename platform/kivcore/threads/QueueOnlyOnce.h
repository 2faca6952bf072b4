#pragma once

#include <kivcore/threads/AsyncExecutor.h>

#include <boost/enable_shared_from_this.hpp>

#include <atomic>

namespace kivcore::threads {

/// A job that is never in its executor's queue twice, and that is withdrawn when this object goes. Hold it in a
/// `boost::shared_ptr`.
class QueueOnlyOnce : public boost::enable_shared_from_this<QueueOnlyOnce>
{
public:
    QueueOnlyOnce(Job job, boost::shared_ptr<AsyncExecutor> executor, Delay delay);

    /// Safe on any thread, and from inside the job.
    void Queue();

private:
    Job mJob;
    boost::shared_ptr<AsyncExecutor> mExecutor;
    Delay mDelay;
    std::atomic<bool> mQueued{false};
};

} // namespace kivcore::threads
