#pragma once

#include <boost/shared_ptr.hpp>

#include <chrono>
#include <functional>
#include <thread>

namespace kivcore::threads {

using Job = std::function<void()>;
using Delay = std::chrono::milliseconds;

/// Somewhere to run jobs later. Safe on any thread.
class AsyncExecutor
{
public:
    virtual ~AsyncExecutor() = default;

    /// Queues the job; never runs it inside the call.
    void Execute(Job job, Delay delay = Delay::zero()) { DoExecute(std::move(job), delay); }

    /// Whether the calling thread is one of those that run this executor's jobs.
    virtual bool CanExecuteHere() const = 0;

protected:
    virtual void DoExecute(Job job, Delay delay) = 0;
};

/// A pool of worker threads, or a share of one. A job that throws is traced and does no further harm.
class AsyncThreadedExecutor : public AsyncExecutor
{};

/// Runs jobs in an event loop that somebody else owns. Construct it on the loop's thread.
class AsyncEventLoopAdaptor : public AsyncExecutor
{
public:
    /// Called on any thread: has the loop run the job after the delay, by the loop's own clock.
    using PostFunction = std::function<void(Job job, Delay delay)>;

    explicit AsyncEventLoopAdaptor(PostFunction post) : mPost(std::move(post)) {}

    bool CanExecuteHere() const override { return std::this_thread::get_id() == mThread; }

protected:
    void DoExecute(Job job, Delay delay) override;

private:
    PostFunction mPost;
    std::thread::id mThread = std::this_thread::get_id();
};

/// The UI layer registers its event loop when it starts, and null when it ends.
void RegisterMainThread(boost::shared_ptr<AsyncEventLoopAdaptor> loop);
boost::shared_ptr<AsyncEventLoopAdaptor> GetRegisteredMainThread();

/// Queues the job on the main thread. Without a registered one the job is dropped and the answer is false.
bool AsyncCallFromMainThread(Job job);

/// The pool for jobs that wait for disks and networks.
boost::shared_ptr<AsyncThreadedExecutor> GetIOBoundExecutor();

/// Puts another executor in the place of that pool, such as one whose clock a test advances. Null brings the pool back.
void SetIOBoundExecutor(boost::shared_ptr<AsyncThreadedExecutor> executor);

/// An executor on the pool that has a thread for each processor. Its jobs run on when it is let go.
boost::shared_ptr<AsyncThreadedExecutor> CreateCPUBoundExecutor();

/// An executor that runs at most `width` of its jobs at once, in the order of their arrival, on the parent's threads.
boost::shared_ptr<AsyncThreadedExecutor> CreateSubExecutor(boost::shared_ptr<AsyncThreadedExecutor> parent, int width);

/// Runs `work` on a CPU-bound thread and then `completion` on the main thread.
void CallAsynchronously(Job work, Job completion);

/// Calls the task with each of 0 to `count` - 1, on the calling thread and the CPU-bound ones, and waits for all calls.
/// The first exception of a task is rethrown.
void ExecuteCPUBoundTaskOnAllProcessors(std::function<void(int index)> task, int count);

} // namespace kivcore::threads
