/*
 * Runs deferred chains through firing, failing, waiting, pausing, cancelling and racing threads,
 * and compares what comes out at their end. The chains are built from Unfired, Number and AddOne.
 * Outcome then appends a callback of its own and tells what it was given, so an expected text is
 * what the next callback in that chain would see. Where steps add one, the final number shows how
 * many of them ran. When a callback returns a deferred, its chain stands still until that deferred
 * has a result, and many tests here turn on this link between two chains.
 */
#include "deferred/Describe.h"

#include <kivcore/threads/ThreadPool.h>

#include <gmock/gmock.h>

#include <barrier>

namespace {

using namespace test;
using namespace twisted;

callback_function Returning(result_ptr const& next)
{
    return [next](result_ptr const&) { return next; };
}

TEST(Defer, AFailureSkipsCallbacksUntilAnErrbackRecovers)
{
    defer_ptr const deferred = Unfired();
    deferred->addCallback("add", AddOne)->addErrback("recover", Returning(Number(10)))->addCallback("add", AddOne);
    EXPECT_FALSE(deferred->done());

    // The failure passes over the first "add", "recover" replaces it by 10, and the second "add"
    // makes 11.
    deferred->errback(errcode_failure::create(3));
    EXPECT_EQ(Outcome(deferred), "11");
    EXPECT_TRUE(deferred->done());
    EXPECT_FALSE(deferred->failed());
    // Recovering does not make the deferred fresh again: it has been fired once, so another result
    // is refused.
    EXPECT_THROW(deferred->callback(Number(1)), AlreadyCalledError);
}

TEST(Defer, WhatUserCodeThrowsBecomesTheSameFailureWhereverItRuns)
{
    // The thrown int, HTTPException and std::exception each turn into a failure of their own kind,
    // and a null result counts as a failure too. The last job returns its failure instead of
    // throwing it, and must come out with status -2 and an empty text.
    std::pair<job_function, std::string> const cases[] = {
        {[]() -> result_ptr { throw 7; }, "code 7"},
        {[]() -> result_ptr { throw HTTPException({}, 404, u"gone"); }, "http 404 gone"},
        {[]() -> result_ptr { throw std::logic_error("wrong"); }, "message wrong"},
        {[] { return result_ptr(); }, "message missing deferred result"},
        {[] { return http_failure::create({}, nullptr); }, "http -2 "}};
    executor_ptr const worker = threaded_executor::create(kivcore::threads::CreateCPUBoundExecutor());

    for (auto const& [job, expected] : cases)
    {
        auto const step = [&job = job](result_ptr const&) { return job(); };
        EXPECT_EQ(Outcome(succeed(Number(0))->addCallback("inline", step)), expected);
        // Outcome does not wait, so this also requires the worker's step to have ended by the time
        // the text is read. Otherwise it would be "pending".
        EXPECT_EQ(Outcome(succeed(Number(0))->addCallback("worker", step, worker)), expected);
        EXPECT_EQ(Outcome(maybeDeferred(job)), expected);
    }
}

TEST(Defer, AForeignExceptionEscapesAndTheChainCanGoOn)
{
    defer_ptr const deferred = succeed(Number(1));
    // A char is not among the types that become failures. As the deferred has already fired, the
    // callback runs inside addCallback, and the exception leaves through that call. The chain
    // keeps its 1, from which the next "add" makes 2.
    EXPECT_THROW(deferred->addCallback("throw", [](auto const&) -> result_ptr { throw 'x'; }), char);
    EXPECT_EQ(Outcome(deferred->addCallback("add", AddOne)), "2");
}

TEST(Defer, AnExecutorIsUsedOnlyFromOtherThreads)
{
    auto const pool = boost::make_shared<kivcore::threads::ThreadPool>("Test", 1);
    executor_ptr const worker = threaded_executor::create(pool);
    auto const where = [&](auto const&) { return Number(pool->CanExecuteHere()); };
    // This already runs for the worker when it adds "inner" for the same worker. The "1" expected
    // below is CanExecuteHere() turned into a number by "inner".
    auto const nested = [&](auto const&) { return succeed(Number(0))->addCallback("inner", where, worker); };

    EXPECT_EQ(Outcome(succeed(Number(0))->addCallback("outer", nested, worker)), "1");
}

TEST(Defer, AReturnedDeferredSuspendsTheChainAndGivesUpItsResult)
{
    defer_ptr const inner = Unfired();
    defer_ptr const outer = succeed(Number(0))->addCallback("wait", Returning(inner))->addCallback("add", AddOne);
    // The outer chain has fired and is waiting by now, so this cancel changes nothing: it stays
    // pending, and the inner one still accepts its 5 below.
    outer->cancel();
    EXPECT_EQ(Outcome(outer), "pending");

    inner->callback(Number(5));
    EXPECT_EQ(Outcome(outer), "6");
    // The 5 has moved to the outer chain, where "add" made it 6. What stays behind for later
    // callbacks of the inner chain is a value of type void, which Describe calls "nothing".
    EXPECT_FALSE(inner->done());
    EXPECT_EQ(Outcome(inner), "nothing");
    EXPECT_EQ(Outcome(outer->addCallback("fired", Returning(fail("late")))), "message late");
}

TEST(Defer, APausedWaiterDoesNotStrandTheEntriesBehindIt)
{
    defer_ptr const inner = Unfired();
    defer_ptr const outer = succeed(Number(0))->addCallback("wait", Returning(inner))->addCallback("add", AddOne);
    // This entry comes after the one by which the outer chain waits. The inner chain must get on
    // to it although the outer one is paused, and the outer one must still receive the 1, not this
    // 9, which gives 2 after unpause().
    inner->addCallback("later", Returning(Number(9)));
    outer->pause();

    inner->callback(Number(1));
    EXPECT_TRUE(inner->done());
    EXPECT_FALSE(outer->done());
    outer->unpause();
    EXPECT_EQ(Outcome(outer), "2");
}

TEST(Defer, ALongLineOfWaitersDoesNotOverflowTheStack)
{
    defer_ptr const first = Unfired();
    defer_ptr last = first;
    // Each deferred waits for the one before it, so firing the first sets off 50,000 resumptions
    // in a row. Were each nested in the last, the stack would have to hold them all. Each link
    // adds one to the initial 0.
    for (int i = 0; i < 50'000; ++i)
        last = succeed(Number(0))->addCallback("wait", Returning(last))->addCallback("add", AddOne);

    first->callback(Number(0));
    EXPECT_EQ(Outcome(last), "50000");
}

TEST(Defer, Cancelling)
{
    defer_ptr const plain = Unfired();
    plain->cancel();
    EXPECT_TRUE(plain->failed());
    // After a cancel, one late result is swallowed, so that whoever was going to deliver it need
    // not know of the cancel. A second one is an error again.
    plain->callback(Number(1));
    EXPECT_THROW(plain->callback(Number(1)), AlreadyCalledError);
    EXPECT_EQ(Outcome(plain), "message cancel");

    // A canceller may fire the deferred itself, and its result then takes the place of the
    // "cancel" failure.
    defer_ptr const answering = Unfired([](defer_ptr const& self) { self->callback(Number(4)); });
    answering->cancel();
    EXPECT_EQ(Outcome(answering), "4");

    bool reachedInner = false;
    // The cancel fires the chain with a failure, and the errback answers with another deferred.
    // The same cancel has to reach that one as well.
    Unfired()->addErrback("wait", Returning(Unfired([&](auto const&) { reachedInner = true; })))->cancel();
    EXPECT_TRUE(reachedInner);
}

TEST(Defer, EntriesAddedByACallbackOrCopiedFromAnotherChainRunInOrder)
{
    defer_ptr const deferred = Unfired();
    deferred->addCallback("extend", [&](auto const&) {
        deferred->addCallback("add", AddOne);
        return Number(10);
    });
    // "extend" returns 10 and lengthens the chain while it is running. The copied "add" and the
    // new one both follow it: 10 + 1 + 1 = 12.
    deferred->chainDeferred(Unfired()->addCallback("add", AddOne))->callback(Number(0));
    EXPECT_EQ(Outcome(deferred), "12");
}

TEST(Defer, WaiterAndAwaitedMayBeFiredAndExtendedOnDifferentThreads)
{
    for (int round = 0; round < 300; ++round)
    {
        defer_ptr const inner = Unfired();
        defer_ptr const outer = Unfired()->addCallback("wait", Returning(inner));
        {
            std::barrier start(3);
            // The step is copied because the parameter is gone once this lambda returns, while the
            // thread may still be waiting at the barrier.
            auto const race = [&](auto step) { return std::jthread([&, step] { start.arrive_and_wait(), step(); }); };
            // Leaving the block joins the threads before the barrier is destroyed and before the
            // results are read. Whatever the order of the three, 1 goes through two additions and
            // gives 3.
            std::jthread const threads[] = {race([&] { inner->callback(Number(1)); }),
                                            race([&] { outer->callback(Number(0)); }),
                                            race([&] { outer->addCallback("a", AddOne)->addCallback("b", AddOne); })};
        }
        ASSERT_TRUE(outer->done());
        ASSERT_EQ(Outcome(outer), "3");
    }
}

} // namespace
