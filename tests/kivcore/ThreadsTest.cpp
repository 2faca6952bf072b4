#include <kivcore/debug/Trace.h>
#include <kivcore/threads/Gate.h>
#include <kivcore/threads/QueueOnlyOnce.h>
#include <kivcore/threads/ThreadPool.h>

#include <boost/make_shared.hpp>
#include <gmock/gmock.h>

#include <future>

namespace {

using namespace kivcore::threads;

TEST(Executors, APoolOutlivesAThrowingJobAndRunsDelayedOnesLater)
{
    std::string traced;
    kivcore::debug::TraceListener const listener([&](std::string_view text) { traced += text; });
    OpenOnceGate done;
    // With a single thread, the job that opens the gate can run only if that thread got past the
    // exception.
    ThreadPool pool("Test", 1);

    // Still waiting when the pool stops, so Stop must drop it and not run it or wait an hour.
    pool.Execute([] { ADD_FAILURE() << "ran early"; }, std::chrono::hours(1));
    pool.Execute([] { throw std::runtime_error("broken"); });
    pool.Execute(
        [&] {
            EXPECT_TRUE(pool.CanExecuteHere());
            done.Open();
        },
        Delay(1));
    done.PassThrough();
    pool.Stop();
    EXPECT_FALSE(pool.CanExecuteHere());
    EXPECT_THAT(traced, testing::HasSubstr("broken"));
}

TEST(Executors, ASubExecutorOfWidthOneRunsItsJobsInOrderAfterItIsLetGo)
{
    std::vector<int> order;
    OpenOnceGate done;
    {
        // The executor is let go at the end of the block while jobs may still be queued, and these
        // must run all the same.
        auto const executor = CreateSubExecutor(CreateCPUBoundExecutor(), 1);
        // No lock guards the vector: with a width of one, no two jobs overlap. The job that opens
        // the gate is queued last, so the vector is complete by then.
        for (int i = 0; i < 1000; ++i)
            executor->Execute([&, i] { order.push_back(i); });
        executor->Execute([&] { done.Open(); });
    }
    done.PassThrough();
    EXPECT_EQ(order.size(), 1000u);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

TEST(Executors, ParallelTasksEndAlsoWhenTheyFillThePoolThemselves)
{
    std::atomic<int> sum = 0;
    // Each of the 100 outer tasks adds 0 to 9, which is 45, and that makes 4500. The outer tasks
    // wait inside the pool for inner ones, so they would block for ever if a waiting task relied
    // on a free thread.
    ExecuteCPUBoundTaskOnAllProcessors([&](int) { ExecuteCPUBoundTaskOnAllProcessors([&](int i) { sum += i; }, 10); },
                                       100);
    EXPECT_EQ(sum, 4500);
    EXPECT_THROW(ExecuteCPUBoundTaskOnAllProcessors([](int i) { throw i; }, 10), int);
}

TEST(Executors, ACompletionIsHandedToTheMainThread)
{
    // Shared because the callback has to be copyable, which a promise is not.
    auto const posted = std::make_shared<std::promise<Job>>();
    auto job = posted->get_future();
    RegisterMainThread(boost::make_shared<AsyncEventLoopAdaptor>([posted](Job j, Delay) { posted->set_value(j); }));

    std::string story;
    CallAsynchronously([&] { story += GetRegisteredMainThread()->CanExecuteHere() ? "here" : "elsewhere"; },
                       [&] { story += ", completed"; });
    // Waits until the completion has been posted, then runs it on this thread, which plays the
    // main thread.
    job.get()();
    EXPECT_EQ(story, "elsewhere, completed");
    // The registration is global and would otherwise reach into later tests.
    RegisterMainThread(nullptr);
}

TEST(Executors, QueueOnlyOnceFoldsRequestsAndDiesWithItsOwner)
{
    std::vector<Job> queue;
    // Only collects the jobs, so the test decides when each one runs.
    auto const loop = boost::make_shared<AsyncEventLoopAdaptor>([&](Job job, Delay) { queue.push_back(job); });
    int runs = 0;
    auto once = boost::make_shared<QueueOnlyOnce>([&] { ++runs; }, loop, Delay(100));

    once->Queue();
    once->Queue();
    ASSERT_EQ(queue.size(), 1u);
    queue[0]();
    // The first job has run, so this request is queued anew. Its owner is gone before it is
    // called, and it must then do nothing.
    once->Queue();
    once.reset();
    queue.at(1)();
    EXPECT_EQ(runs, 1);
}

} // namespace
