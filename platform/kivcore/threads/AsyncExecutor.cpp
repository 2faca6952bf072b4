/*
 * Provides the process-wide executors and the ways to get work onto them: the main thread's event
 * loop, a pool for I/O, a pool for computing, and sub-executors that narrow another executor. The
 * registered executors are exchanged with atomic loads and stores, so callers on several threads
 * need no lock for them. A task split over the processors is shared between its caller and pool
 * threads through a ParallelTask.
 */
#include <kivcore/threads/AsyncExecutor.h>

#include <kivcore/threads/Gate.h>
#include <kivcore/threads/ThreadActivity.h>
#include <kivcore/threads/ThreadPool.h>
#include <kivcore/utility/Immortal.h>
#include <kivcore/utility/ScopeExit.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/make_shared.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace kivcore::threads {
namespace {

using utility::Immortal;

constexpr int kIOBoundThreads = 4;

int ProcessorCount()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

/// A pool that stops when the process exits, but stays around for those who still queue jobs then.
template <typename Self>
struct ProcessPool
{
    ProcessPool(char const* name, int threadCount) : pool(boost::make_shared<ThreadPool>(name, threadCount))
    {
        // std::atexit takes a plain function, so the lambda captures nothing and finds the pool
        // again through Self.
        std::atexit([] { Immortal<Self>().pool->Stop(); });
    }

    boost::shared_ptr<ThreadPool> const pool;
};

struct IOBoundPool : ProcessPool<IOBoundPool>
{
    IOBoundPool() : ProcessPool("IO", kIOBoundThreads) {}
};

struct CPUBoundPool : ProcessPool<CPUBoundPool>
{
    CPUBoundPool() : ProcessPool("CPU", ProcessorCount()) {}
};

struct Registered
{
    boost::shared_ptr<AsyncEventLoopAdaptor> mainThread;
    boost::shared_ptr<AsyncThreadedExecutor> ioBound;
};

// Lets at most width jobs at once into the parent; a width below 1 counts as 1. A job that is
// handed over takes a lane, the others wait in mWaiting in the order of arrival. mMutex guards the
// queue and the lane count. Jobs hold the executor through shared_from_this, so it has to be owned
// by a boost::shared_ptr.
class SubExecutor : public AsyncThreadedExecutor, public boost::enable_shared_from_this<SubExecutor>
{
public:
    SubExecutor(boost::shared_ptr<AsyncThreadedExecutor> parent, int width)
        : mParent(std::move(parent)), mFreeLanes(std::max(width, 1))
    {}

    bool CanExecuteHere() const override { return mParent->CanExecuteHere(); }

protected:
    void DoExecute(Job job, Delay delay) override
    {
        // A delayed job takes no lane while it waits: it comes back through Execute when due and
        // queues then.
        if (delay > Delay::zero())
            return mParent->Execute([self = shared_from_this(), job = std::move(job)] { self->Execute(job); }, delay);

        std::scoped_lock const lock(mMutex);
        mWaiting.push_back(std::move(job));
        StartNext();
    }

private:
    void StartNext()
    {
        if (mFreeLanes == 0 || mWaiting.empty())
            return;

        --mFreeLanes;
        mParent->Execute([self = shared_from_this(), job = std::move(mWaiting.front())] {
            // Frees the lane even when the job throws; otherwise the lanes would run out and
            // waiting jobs would not start.
            utility::ScopeExit const next([&] { self->FreeLane(); });
            job();
        });
        mWaiting.pop_front();
    }

    void FreeLane()
    {
        std::scoped_lock const lock(mMutex);
        ++mFreeLanes;
        StartNext();
    }

    boost::shared_ptr<AsyncThreadedExecutor> const mParent;
    std::mutex mMutex;
    std::deque<Job> mWaiting;
    int mFreeLanes;
};

/// The calls of one task, shared by the threads that help with them.
class ParallelTask
{
public:
    ParallelTask(std::function<void(int)> task, int count) : mTask(std::move(task)), mCount(count) {}

    void Help()
    {
        // Each index goes to one thread, since the increment is atomic. A helper that arrives late
        // draws an index past the end and leaves without a call.
        for (int index = mNext++; index < mCount; index = mNext++)
        {
            try
            {
                mTask(index);
            }
            catch (...)
            {
                // The first exception is kept, and the remaining calls still run. A failed call
                // counts as finished too, or the gate would stay shut; the error is stored before
                // that count, so Wait sees it.
                if (!mFailed.exchange(true))
                    mError = std::current_exception();
            }
            if (++mFinished == mCount)
                mDone.Open();
        }
    }

    void Wait()
    {
        mDone.PassThrough();
        if (mError)
            std::rethrow_exception(std::exchange(mError, nullptr));
    }

private:
    std::function<void(int)> const mTask;
    int const mCount;
    std::atomic<int> mNext{0};
    std::atomic<int> mFinished{0};
    std::atomic<bool> mFailed{false};
    std::exception_ptr mError;
    OpenOnceGate mDone;
};

} // namespace

void AsyncEventLoopAdaptor::DoExecute(Job job, Delay delay)
{
    auto recordedJob = [job = std::move(job)] {
        ActivityScope const activity(ActivityKind::kJob, "Event loop jobs");
        job();
    };
    mPost(std::move(recordedJob), delay);
}

void RegisterMainThread(boost::shared_ptr<AsyncEventLoopAdaptor> loop)
{
    boost::atomic_store(&Immortal<Registered>().mainThread, std::move(loop));
}

boost::shared_ptr<AsyncEventLoopAdaptor> GetRegisteredMainThread()
{
    return boost::atomic_load(&Immortal<Registered>().mainThread);
}

bool AsyncCallFromMainThread(Job job)
{
    // One load serves both the call and the result. Without a registered loop the job is dropped
    // and the answer is false.
    auto const mainThread = GetRegisteredMainThread();
    if (mainThread)
        mainThread->Execute(std::move(job));
    return mainThread != nullptr;
}

boost::shared_ptr<AsyncThreadedExecutor> GetIOBoundExecutor()
{
    if (auto replacement = boost::atomic_load(&Immortal<Registered>().ioBound))
        return replacement;
    return Immortal<IOBoundPool>().pool;
}

void SetIOBoundExecutor(boost::shared_ptr<AsyncThreadedExecutor> executor)
{
    // A null executor brings the built-in pool back.
    boost::atomic_store(&Immortal<Registered>().ioBound, std::move(executor));
}

boost::shared_ptr<AsyncThreadedExecutor> CreateCPUBoundExecutor()
{
    return Immortal<CPUBoundPool>().pool;
}

boost::shared_ptr<AsyncThreadedExecutor> CreateSubExecutor(boost::shared_ptr<AsyncThreadedExecutor> parent, int width)
{
    return boost::make_shared<SubExecutor>(std::move(parent), width);
}

void CallAsynchronously(Job work, Job completion)
{
    CreateCPUBoundExecutor()->Execute([work = std::move(work), completion = std::move(completion)]() mutable {
        work();
        AsyncCallFromMainThread(std::move(completion));
    });
}

void ExecuteCPUBoundTaskOnAllProcessors(std::function<void(int index)> task, int count)
{
    if (count <= 0)
        return;

    // The caller works too, so the task ends even when every thread of the pool is such a caller.
    auto const shared = std::make_shared<ParallelTask>(std::move(task), count);
    // A count of 3 on 8 processors asks for 2 helpers, a count of 100 for 7, and a count of 1 for
    // none. They share ownership of the task, as one may start after the caller has returned.
    for (int helpers = std::min(count, ProcessorCount()) - 1; helpers > 0; --helpers)
        CreateCPUBoundExecutor()->Execute([shared] { shared->Help(); });
    shared->Help();
    shared->Wait();
}

} // namespace kivcore::threads
