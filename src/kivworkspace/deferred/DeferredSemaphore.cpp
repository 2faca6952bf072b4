#include <kivworkspace/deferred/DeferredSemaphore.h>

#include <kivcore/utility/ScopeExit.h>

namespace twisted {

defer_ptr _ConcurrencyPrimitive::run(job_function job)
{
    return acquire()->addCallback("_ConcurrencyPrimitive1", [self = shared_from_this(), job = std::move(job)](
                                                                result_ptr const&) { return self->execute(job); });
}

result_ptr _ConcurrencyPrimitive::execute(job_function const& job)
{
    return maybeDeferred(job)->addBoth(
        "_ConcurrencyPrimitive2",
        [self = shared_from_this()](result_ptr const& outcome) { return self->_releaseAndReturn(outcome); });
}

result_ptr _ConcurrencyPrimitive::_releaseAndReturn(result_ptr const& outcome)
{
    release();
    return outcome;
}

defer_ptr DeferredSemaphore::acquire()
{
    auto deferred = boost::make_shared<defer>([this, alive = weak_from_this()](defer_ptr const& cancelled) {
        if (auto const self = alive.lock())
            _cancelAcquire(cancelled);
    });

    std::unique_lock lock(mMutex);
    if (mTokens > 0 && mWaiting.empty())
    {
        --mTokens;
        lock.unlock();
        _fireDeferred(deferred);
    }
    else
    {
        mWaiting.push_back(deferred);
    }
    return deferred;
}

void DeferredSemaphore::release()
{
    {
        std::scoped_lock const lock(mMutex);
        ++mTokens;

        // A job that ends as soon as it starts gets here from the loop that started it, which goes on by itself.
        if (!mServing.insert(std::this_thread::get_id()).second)
            return;
    }
    kivcore::utility::ScopeExit const stopServing([this] {
        std::scoped_lock const lock(mMutex);
        mServing.erase(std::this_thread::get_id());
    });
    serveWaiting();
}

void DeferredSemaphore::serveWaiting()
{
    while (defer_ptr const waiter = takeTokenForNextWaiter())
    {
        try
        {
            _fireDeferred(waiter);
        }
        catch (AlreadyCalledError const&)
        {
            // It was cancelled just after it had left the queue, so its token goes to the next.
            std::scoped_lock const lock(mMutex);
            ++mTokens;
        }
    }
}

defer_ptr DeferredSemaphore::takeTokenForNextWaiter()
{
    std::scoped_lock const lock(mMutex);
    if (mTokens <= 0 || mWaiting.empty())
        return nullptr;

    --mTokens;
    defer_ptr waiter = std::move(mWaiting.front());
    mWaiting.pop_front();
    return waiter;
}

void DeferredSemaphore::_fireDeferred(defer_ptr const& deferred)
{
    deferred->callback(any_value::create(shared_from_this()));
}

void DeferredSemaphore::_cancelAcquire(defer_ptr const& deferred)
{
    std::scoped_lock const lock(mMutex);
    std::erase(mWaiting, deferred);
}

} // namespace twisted
