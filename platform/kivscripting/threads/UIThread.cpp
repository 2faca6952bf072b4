#include <kivscripting/threads/UIThread.h>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace kivscripting::threads {

namespace {

thread_local std::stop_token tStop;

/// What the waiting thread and the UI thread share; it lives as long as either needs it.
class PendingCall
{
public:
    explicit PendingCall(FunctionExecutor job) : mJob(std::move(job)) {}

    void Run()
    {
        std::exception_ptr error;
        try
        {
            FunctionExecutor const job = std::move(mJob);
            job();
        }
        catch (...)
        {
            error = std::current_exception();
        }

        std::scoped_lock const lock(mMutex);
        mError = std::move(error);
        mDone = true;
        mFinished.notify_all();
    }

    bool Wait(TimeOut timeOut)
    {
        std::unique_lock lock(mMutex);
        auto const isDone = [this] { return mDone; };
        if (!(timeOut ? mFinished.wait_for(lock, tStop, *timeOut, isDone) : mFinished.wait(lock, tStop, isDone)))
            return false;
        if (mError)
            std::rethrow_exception(std::move(mError));
        return true;
    }

private:
    FunctionExecutor mJob;
    std::mutex mMutex;
    std::condition_variable_any mFinished;
    bool mDone = false;
    std::exception_ptr mError;
};

} // namespace

bool CallFunctionOnUIThread_Syncronous(FunctionExecutor job, TimeOut timeOut)
{
    if (IsUIThread())
    {
        job();
        return true;
    }

    auto const call = std::make_shared<PendingCall>(std::move(job));
    return PostToUIThread([call] { call->Run(); }) && call->Wait(timeOut);
}

void DirectVoidCallOnUIThread(FunctionExecutor job, TimeOut timeOut) noexcept
{
    try
    {
        CallFunctionOnUIThread_Syncronous(std::move(job), timeOut);
    }
    catch (...)
    {
        // The caller has declared that it has no use for the outcome.
    }
}

void AbandonUICallsOnStop(std::stop_token stop)
{
    tStop = std::move(stop);
}

} // namespace kivscripting::threads
