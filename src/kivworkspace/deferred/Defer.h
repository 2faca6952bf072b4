#pragma once

#include <kivworkspace/deferred/Executor.h>
#include <kivworkspace/deferred/Failure.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>

#include <list>
#include <mutex>
#include <string>

namespace kivcore::threads {
class OpenOnceGate;
}

namespace twisted {

class defer;
using defer_ptr = boost::shared_ptr<defer>;

/// Takes the current result of a chain and gives the next, which must not be null.
using callback_function = boost::function<result_ptr(result_ptr const&)>;
using canceller_function = boost::function<void(defer_ptr const&)>;
using job_function = boost::function<result_ptr()>;

/// One entry of a chain.
struct both_callbacks
{
    /// For whoever looks at the chain in a debugger.
    std::string name;
    callback_function callback;
    callback_function errback;
    executor_ptr executor;

    /// Set, and nothing else, in the entry that resumes a deferred which waits for this one.
    defer_ptr continuation;
};

/// A result that is not there yet, with the chain of callbacks that will process it. A value travels down the callback
/// side and a failure down the errback side; an exception becomes a failure; a callback that returns a deferred
/// suspends the chain until that one has fired. Hold it in a `boost::shared_ptr`.
///
/// Safe on any thread. The callbacks of a chain run one at a time and under no lock: an entry that is added while the
/// chain is running is run by the thread that is already at it.
class KIVWORKSPACE_API defer : public result, public boost::enable_shared_from_this<defer>
{
public:
    explicit defer(canceller_function canceller = {});

    ResultType get_type() const override { return ResultType::kDefer; }

    /// Appends an entry, and runs it at once if the deferred has fired. These return the deferred itself.
    defer_ptr addCallbacks(char const* name, callback_function callback, callback_function errback,
                           executor_ptr const& executor = {});
    defer_ptr addCallback(char const* name, callback_function callback, executor_ptr const& executor = {});
    defer_ptr addErrback(char const* name, callback_function errback, executor_ptr const& executor = {});
    defer_ptr addBoth(char const* name, callback_function const& function, executor_ptr const& executor = {});

    /// Appends copies of the other deferred's entries.
    defer_ptr chainDeferred(defer_ptr const& other);

    /// Fires the deferred. Throws `AlreadyCalledError` when it has fired before.
    void callback(result_ptr const& value);
    void errback(failure_ptr const& error);

    /// Calls the canceller and, unless that fires the deferred, fails it with the message "cancel". Without a canceller
    /// the producer's late result is dropped. A deferred that has already fired is left alone.
    void cancel();

    void pause();
    void unpause();

    /// Whether the chain has run to its end and holds its result.
    bool done() const;
    bool failed() const;

    static result_ptr passthru(result_ptr const& current) { return current; }

protected:
    void _startRunCallbacks(result_ptr const& first);

    /// Fires the deferred unless it has fired before, and answers whether it did.
    bool _fireIfNotCalled(result_ptr const& first);

    void _runCallbacks();
    result_ptr callbackWithExecutor(both_callbacks const& entry, callback_function const& function,
                                    result_ptr const& current);
    static void ExecuteStatic(callback_function const& function, result_ptr const& current,
                              boost::shared_ptr<kivcore::threads::OpenOnceGate> const& gate, result_ptr& returned,
                              failure_ptr& error);

private:
    defer_ptr runOwnEntries();
    result_ptr runEntry(both_callbacks entry, result_ptr current);
    void addWaiter(defer_ptr waiter);
    void resumeWith(result_ptr next);
    bool isDone() const;

    canceller_function const mCanceller;

    mutable std::mutex mMutex;
    std::list<both_callbacks> mEntries;
    result_ptr mResult;
    unsigned mPauseCount = 0;
    bool mCalled = false;
    bool mSuppressAlreadyCalled = false;
    bool mRunning = false;
};

/// A deferred that has already fired.
KIVWORKSPACE_API defer_ptr succeed(result_ptr const& value);
KIVWORKSPACE_API defer_ptr fail(int code);
KIVWORKSPACE_API defer_ptr fail(HTTPException const& exception);
KIVWORKSPACE_API defer_ptr fail(char const* message);

/// Calls the function, and gives what it returns or throws as a deferred.
KIVWORKSPACE_API defer_ptr maybeDeferred(job_function const& function);

} // namespace twisted
