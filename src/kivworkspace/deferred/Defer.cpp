#include <kivworkspace/deferred/Defer.h>

#include <kivcore/threads/Gate.h>
#include <kivcore/utility/ScopeExit.h>

#include <stdexcept>

namespace twisted {
namespace {

using kivcore::threads::OpenOnceGate;
using kivcore::utility::ScopeExit;

result_ptr requireResult(result_ptr returned)
{
    if (!returned)
        throw std::runtime_error("missing deferred result");
    return returned;
}

defer_ptr asDeferred(result_ptr const& candidate)
{
    return candidate && candidate->is_defer() ? boost::static_pointer_cast<defer>(candidate) : nullptr;
}

defer_ptr firedWith(result_ptr const& first)
{
    auto deferred = boost::make_shared<defer>();
    deferred->callback(first);
    return deferred;
}

} // namespace

defer::defer(canceller_function canceller) : mCanceller(std::move(canceller)) {}

defer_ptr defer::addCallbacks(char const* name, callback_function callback, callback_function errback,
                              executor_ptr const& executor)
{
    if (!errback)
        errback = &passthru;
    {
        std::scoped_lock const lock(mMutex);
        mEntries.push_back({name ? name : "", std::move(callback), std::move(errback), executor, nullptr});
    }
    _runCallbacks();
    return shared_from_this();
}

defer_ptr defer::addCallback(char const* name, callback_function callback, executor_ptr const& executor)
{
    return addCallbacks(name, std::move(callback), &passthru, executor);
}

defer_ptr defer::addErrback(char const* name, callback_function errback, executor_ptr const& executor)
{
    return addCallbacks(name, &passthru, std::move(errback), executor);
}

defer_ptr defer::addBoth(char const* name, callback_function const& function, executor_ptr const& executor)
{
    return addCallbacks(name, function, function, executor);
}

defer_ptr defer::chainDeferred(defer_ptr const& other)
{
    std::unique_lock lock(other->mMutex);
    std::list<both_callbacks> const entries = other->mEntries;
    lock.unlock();

    for (both_callbacks const& entry : entries)
    {
        if (!entry.continuation)
            addCallbacks(entry.name.c_str(), entry.callback, entry.errback, entry.executor);
    }
    return shared_from_this();
}

void defer::callback(result_ptr const& value)
{
    _startRunCallbacks(value);
}

void defer::errback(failure_ptr const& error)
{
    _startRunCallbacks(error);
}

void defer::cancel()
{
    std::unique_lock lock(mMutex);
    if (mCalled)
        return;

    if (mCanceller)
    {
        lock.unlock();
        mCanceller(shared_from_this());
        lock.lock();
    }
    if (!std::exchange(mCalled, true))
    {
        mSuppressAlreadyCalled = !mCanceller;
        mResult = message_failure::create("cancel");
    }
    lock.unlock();
    _runCallbacks();

    lock.lock();
    defer_ptr const awaited = asDeferred(mResult);
    lock.unlock();
    if (awaited)
        awaited->cancel();
}

void defer::pause()
{
    std::scoped_lock const lock(mMutex);
    ++mPauseCount;
}

void defer::unpause()
{
    {
        std::scoped_lock const lock(mMutex);
        if (mPauseCount > 0)
            --mPauseCount;
    }
    _runCallbacks();
}

bool defer::done() const
{
    std::scoped_lock const lock(mMutex);
    return isDone();
}

bool defer::failed() const
{
    std::scoped_lock const lock(mMutex);
    return isDone() && mResult->is_failure();
}

bool defer::isDone() const
{
    return !mRunning && mEntries.empty() && mResult && !mResult->is_defer();
}

void defer::_startRunCallbacks(result_ptr const& first)
{
    if (_fireIfNotCalled(first))
        return;

    std::scoped_lock const lock(mMutex);
    if (!std::exchange(mSuppressAlreadyCalled, false))
        throw AlreadyCalledError();
}

bool defer::_fireIfNotCalled(result_ptr const& first)
{
    {
        std::scoped_lock const lock(mMutex);
        if (std::exchange(mCalled, true))
            return false;
        mResult = first;
    }
    _runCallbacks();
    return true;
}

// Deferreds that wait for each other are resumed from a list, since their chain can be longer than the stack is deep.
void defer::_runCallbacks()
{
    std::vector<defer_ptr> toRun{shared_from_this()};
    while (!toRun.empty())
    {
        if (defer_ptr next = toRun.back()->runOwnEntries())
            toRun.push_back(std::move(next));
        else
            toRun.pop_back();
    }
}

// Stops early, and returns the deferred that has to run next, when it resumes a waiter or begins to wait itself. Never
// holds two locks: waiter and awaited reach for each other from different threads.
defer_ptr defer::runOwnEntries()
{
    std::unique_lock lock(mMutex);
    while (mCalled && !mRunning && mPauseCount == 0 && !mEntries.empty())
    {
        both_callbacks entry = std::move(mEntries.front());
        mEntries.pop_front();
        if (!mResult)
            mResult = any_value::create();

        if (entry.continuation)
        {
            result_ptr handedOver = std::exchange(mResult, nullptr);
            lock.unlock();
            entry.continuation->resumeWith(std::move(handedOver));
            return entry.continuation;
        }

        result_ptr next = mResult;
        {
            mRunning = true;
            lock.unlock();
            ScopeExit const stopRunning([&] {
                lock.lock();
                mRunning = false;
            });
            next = runEntry(std::move(entry), next);
        }
        mResult.swap(next);

        // The result that was replaced may own anything, so it too is let go outside the lock.
        defer_ptr awaited = asDeferred(mResult);
        mPauseCount += awaited ? 1 : 0;
        lock.unlock();
        if (awaited)
        {
            awaited->addWaiter(shared_from_this());
            return awaited;
        }
        next.reset();
        lock.lock();
    }
    return nullptr;
}

result_ptr defer::runEntry(both_callbacks entry, result_ptr current)
{
    try
    {
        return callbackWithExecutor(entry, current->is_failure() ? entry.errback : entry.callback, current);
    }
    catch (...)
    {
        return current_failure();
    }
}

void defer::addWaiter(defer_ptr waiter)
{
    std::scoped_lock const lock(mMutex);
    mEntries.push_back({.continuation = std::move(waiter)});
}

void defer::resumeWith(result_ptr next)
{
    std::scoped_lock const lock(mMutex);
    mResult.swap(next);
    if (mPauseCount > 0)
        --mPauseCount;
}

result_ptr defer::callbackWithExecutor(both_callbacks const& entry, callback_function const& function,
                                       result_ptr const& current)
{
    if (!entry.executor || entry.executor->can_execute_here())
        return requireResult(function(current));

    auto const gate = boost::make_shared<OpenOnceGate>();
    result_ptr returned;
    failure_ptr error;
    entry.executor->execute([&, gate] { ExecuteStatic(function, current, gate, returned, error); });
    gate->PassThrough();
    if (error)
        error->rethrow();
    return requireResult(returned);
}

void defer::ExecuteStatic(callback_function const& function, result_ptr const& current,
                          boost::shared_ptr<OpenOnceGate> const& gate, result_ptr& returned, failure_ptr& error)
{
    ScopeExit const open([&] { gate->Open(); });
    try
    {
        returned = function(current);
    }
    catch (...)
    {
        error = current_failure();
    }
}

defer_ptr succeed(result_ptr const& value)
{
    return firedWith(value);
}

defer_ptr fail(int code)
{
    return firedWith(errcode_failure::create(code));
}

defer_ptr fail(HTTPException const& exception)
{
    return firedWith(http_failure::create(exception));
}

defer_ptr fail(char const* message)
{
    return firedWith(message_failure::create(message));
}

defer_ptr maybeDeferred(job_function const& function)
{
    result_ptr returned;
    try
    {
        returned = requireResult(function());
    }
    catch (...)
    {
        returned = current_failure();
    }
    defer_ptr const deferred = asDeferred(returned);
    return deferred ? deferred : firedWith(returned);
}

} // namespace twisted
