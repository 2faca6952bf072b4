/*
 * Checks deferreds that depend on each other as a group: when a defer_list fires and with what,
 * and in which order DeferredSemaphore lets jobs begin. A job keeps its token until the deferred
 * it returned has fired, so the tests hold work back and release it step by step to see who comes
 * next.
 */
#include "deferred/Describe.h"

#include <kivworkspace/deferred/DeferList.h>
#include <kivworkspace/deferred/DeferredSemaphore.h>

#include <gmock/gmock.h>

namespace {

using namespace test;
using namespace twisted;

TEST(DeferList, FiresAsItsFlagsSay)
{
    struct Case
    {
        bool onOneCallback, onOneErrback, consumeErrors;
        std::string list, failedMember;
    };
    // The third member has fired beforehand. Without flags the list waits for all and keeps the
    // order of members, not of firing. With onOneCallback it has the 1 at once, and consumeErrors
    // leaves "nothing" in the failed member. With onOneErrback it fires at index 1.
    for (Case const& c :
         {Case{false, false, false, "[3, code 2, 1]", "code 2"}, Case{true, false, true, "1", "nothing"},
          Case{false, true, false, "first error at 1: code 2", "code 2"}})
    {
        std::vector const members{Unfired(), Unfired(), succeed(Number(1))};
        defer_ptr const list = defer_list::create(members, {}, c.onOneCallback, c.onOneErrback, c.consumeErrors);
        members[1]->errback(errcode_failure::create(2));
        EXPECT_EQ(list->done(), c.onOneCallback || c.onOneErrback);
        members[0]->callback(Number(3));

        EXPECT_EQ(Outcome(list), c.list);
        EXPECT_EQ(Outcome(members[1]), c.failedMember);
    }
}

TEST(DeferList, AnEmptyOneHasFiredUnlessItWaitsForAValue)
{
    EXPECT_EQ(Outcome(defer_list::create({}, {}, /*fireOnOneCallback=*/false, true, false)), "[]");
    EXPECT_EQ(Outcome(defer_list::create({}, {}, /*fireOnOneCallback=*/true, true, false)), "pending");
}

TEST(Semaphore, JobsTakeTurnsInOrderAndOnlyWaitingOnesCanBeCancelled)
{
    auto const semaphore = boost::make_shared<DeferredSemaphore>(2);
    std::string started;
    std::map<char, defer_ptr> work;
    std::map<char, defer_ptr> runs;
    for (char const name : std::string("abcde"))
        runs[name] = semaphore->run([&, name] { return started += name, work[name] = Unfired(); });

    // With two tokens, a and b have started. Cancelling a does not end its work, whereas c is
    // still waiting and drops out, so the token of b goes to d.
    runs['a']->cancel();
    runs['c']->cancel();
    EXPECT_EQ(started, "ab");
    work['b']->errback(errcode_failure::create(1));
    EXPECT_EQ(started, "abd");
    // The job e has no work yet when this loop begins. It starts when a ends, just in time for
    // at(), which would throw otherwise.
    for (char const name : std::string("ade"))
        work.at(name)->callback(Number(5));

    EXPECT_EQ(Outcome(runs['a']), "5");
    EXPECT_EQ(Outcome(runs['b']), "code 1");
    EXPECT_EQ(Outcome(runs['c']), "message cancel");
}

TEST(Semaphore, JobsThatEndAtOnceDoNotOverflowTheStack)
{
    auto const semaphore = boost::make_shared<DeferredSemaphore>(1);
    semaphore->acquire();
    int count = 0;
    // All jobs queue up behind the token taken above. Each then ends as soon as it starts, so one
    // release has to work through the whole queue without nesting.
    for (int i = 0; i < 50'000; ++i)
        semaphore->run([&] { return Number(++count); });

    semaphore->release();
    EXPECT_EQ(count, 50'000);
}

TEST(Semaphore, TheTokenOfAWaiterThatLostTheRaceGoesToTheNext)
{
    auto const semaphore = boost::make_shared<DeferredSemaphore>(1);
    semaphore->acquire();
    // This is what a release finds when a cancel on another thread has just beaten it.
    semaphore->acquire()->errback(message_failure::create("cancel"));
    defer_ptr const next = semaphore->acquire();

    semaphore->release();
    EXPECT_TRUE(next->done());
    // The token was passed on, not duplicated: `next` holds it, so one more request has to wait.
    EXPECT_FALSE(semaphore->acquire()->done());
}

} // namespace
