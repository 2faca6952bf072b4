/*
 * An atomic flag merges the calls of Queue() that come while a run is still waiting.
 */
#include <kivcore/threads/QueueOnlyOnce.h>

namespace kivcore::threads {

QueueOnlyOnce::QueueOnlyOnce(Job job, boost::shared_ptr<AsyncExecutor> executor, Delay delay)
    : mJob(std::move(job)), mExecutor(std::move(executor)), mDelay(delay)
{}

void QueueOnlyOnce::Queue()
{
    if (mQueued.exchange(true))
        return;

    mExecutor->Execute(
        [weakSelf = weak_from_this()] {
            if (auto const self = weakSelf.lock())
            {
                // Cleared before the job runs, so that a Queue() from inside the job brings
                // another run.
                self->mQueued = false;
                self->mJob();
            }
        },
        mDelay);
}

} // namespace kivcore::threads
