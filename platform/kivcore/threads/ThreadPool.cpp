/*
 * The worker threads all serve one Asio queue. Immediate jobs are posted to it and delayed ones
 * wait on a timer of the same queue; both go through a wrapper that records the activity and
 * catches what the job throws. Stopping ends the queue first and then collects the threads.
 */
#include <kivcore/threads/ThreadPool.h>

#include <kivcore/debug/Trace.h>
#include <kivcore/threads/ThreadActivity.h>
#include <kivcore/threads/ThreadID.h>

#include <utility>
#include <vector>

// The queue's mutex already orders every hand-over, and the thread sanitizer cannot follow fences.
#define BOOST_ASIO_DISABLE_FENCED_BLOCK
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace kivcore::threads {
namespace {

void Run(Job const& job)
{
    ActivityScope const activity(ActivityKind::kJob, "Worker thread jobs");
    // An exception that got past here would leave queue.run() on the worker and end the process.
    try
    {
        job();
    }
    catch (std::exception const& error)
    {
        debug::TraceLine("Threads", debug::kTraceErrors, std::string("A job failed: ") + error.what());
    }
    catch (...)
    {
        debug::TraceLine("Threads", debug::kTraceErrors, "A job failed.");
    }
}

} // namespace

struct ThreadPool::Workers
{
    boost::asio::io_context queue;
    // Without this guard run() would return as soon as the queue had no work, and the threads
    // would end.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> keepWaiting{queue.get_executor()};
    std::vector<std::thread> threads;
};

ThreadPool::ThreadPool(std::string const& name, int threadCount) : mWorkers(std::make_unique<Workers>())
{
    for (int number = 1; number <= threadCount; ++number)
    {
        mWorkers->threads.emplace_back([&queue = mWorkers->queue, threadName = name + " " + std::to_string(number)] {
            SetCurrentThreadName(threadName);
            queue.run();
        });
    }
}

ThreadPool::~ThreadPool()
{
    Stop();
}

void ThreadPool::Stop()
{
    mWorkers->queue.stop();
    // The exchange leaves the list empty, so a second Stop(), such as the destructor's, finds no
    // thread to join.
    for (std::thread& thread : std::exchange(mWorkers->threads, {}))
    {
        // A job that calls exit() gets here on its own thread.
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    }
}

bool ThreadPool::CanExecuteHere() const
{
    return mWorkers->queue.get_executor().running_in_this_thread();
}

void ThreadPool::DoExecute(Job job, Delay delay)
{
    if (delay <= Delay::zero())
        return boost::asio::post(mWorkers->queue, [job = std::move(job)] { Run(job); });

    auto const timer = std::make_shared<boost::asio::steady_timer>(mWorkers->queue, delay);
    // The handler holds the timer, since destroying it would cancel the wait.
    timer->async_wait([timer, job = std::move(job)](boost::system::error_code const&) { Run(job); });
}

} // namespace kivcore::threads
