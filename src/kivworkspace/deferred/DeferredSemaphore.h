#pragma once

#include <kivworkspace/deferred/Defer.h>

#include <deque>
#include <set>
#include <thread>

namespace twisted {

/// Something that asynchronous jobs take turns at. Hold it in a `boost::shared_ptr`.
class KIVWORKSPACE_API _ConcurrencyPrimitive : public boost::enable_shared_from_this<_ConcurrencyPrimitive>
{
public:
    virtual ~_ConcurrencyPrimitive() = default;

    /// Calls the job when its turn comes, and ends the turn when the job's result is there. The deferred fires with
    /// that result; cancelling it withdraws a job that is still waiting.
    defer_ptr run(job_function job);

protected:
    virtual defer_ptr acquire() = 0;
    virtual void release() = 0;

    result_ptr execute(job_function const& job);
    result_ptr _releaseAndReturn(result_ptr const& outcome);

    std::deque<defer_ptr> mWaiting;
};

/// Lets a number of jobs run at once, first come, first served. A job starts in the thread that found or freed its
/// token.
class KIVWORKSPACE_API DeferredSemaphore : public _ConcurrencyPrimitive
{
public:
    explicit DeferredSemaphore(int tokens) : mTokens(tokens) {}

    /// Fires, with this semaphore as a `boost::shared_ptr<_ConcurrencyPrimitive>`, when a token has been taken for it.
    defer_ptr acquire() override;
    void release() override;

protected:
    void _fireDeferred(defer_ptr const& deferred);
    void _cancelAcquire(defer_ptr const& deferred);

private:
    void serveWaiting();
    defer_ptr takeTokenForNextWaiter();

    std::mutex mMutex;
    int mTokens;

    /// The threads that are inside `serveWaiting`.
    std::set<std::thread::id> mServing;
};

} // namespace twisted
