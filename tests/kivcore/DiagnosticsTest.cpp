#include <kivcore/console/CommandRegistry.h>
#include <kivcore/threads/ThreadActivity.h>
#include <kivcore/threads/ThreadID.h>
#include <kivcore/utility/LogTranslator.h>

#include <gmock/gmock.h>

#include <thread>

namespace kivcore {
namespace {

using namespace console;
using namespace threads;

struct TellHelp : Command
{
    using Command::Command;
    void Execute(std::u16string const& arguments) override { Out() << GetHelp() << u"(" << arguments << u")"; }
};

std::u16string OutputOf(std::u16string const& line)
{
    std::u16string output;
    UTF16OutputStream stream([&](std::u16string const& text) { output += text; });
    return ExecuteCommand(line, stream) ? output : u"unknown";
}

TEST(ConsoleCommands, TheLatestRegistrationAnswersUntilItIsWithdrawn)
{
    {
        ScopedCommand const first(u"test.tell", u"first", CommandRegistry::Make<TellHelp>);
        {
            ScopedCommand const second(u"test.tell", u"second", CommandRegistry::Make<TellHelp>);
            EXPECT_EQ(OutputOf(u"  test.tell\t a  b \n"), u"second(a  b)");
        }
        EXPECT_EQ(OutputOf(u"test.tell"), u"first()");
        EXPECT_EQ(OutputOf(u"con.help test."), u"test.tell  first\n");
    }
    for (char16_t const* const line : {u"test.tell", u"", u"  "})
        EXPECT_EQ(OutputOf(line), u"unknown");
}

std::vector<ThreadActivity> ActivityOf(std::string const& name)
{
    auto threads = GetThreadActivity(0);
    std::erase_if(threads, [&](ThreadActivity const& thread) { return thread.name != name; });
    return threads;
}

TEST(ThreadActivityRecord, HoldsRunningAndNestedWorkOuterFirst)
{
    std::jthread([] {
        SetCurrentThreadName("Nesting");
        ActivityScope const outer(ActivityKind::kJob, "outer");
        {
            ActivityScope const inner(ActivityKind::kCommand, "inner");
        }
        auto const intervals = ActivityOf("Nesting").at(0).intervals;
        ASSERT_EQ(intervals.size(), 2u);
        EXPECT_EQ(intervals[0].kind, ActivityKind::kJob);
        EXPECT_EQ(intervals[1].depth, 1);
        EXPECT_LE(intervals[0].start, intervals[1].start);
        EXPECT_GE(intervals[0].end, intervals[1].end);
    }).join();
}

TEST(ThreadActivityRecord, StaysBoundedHoweverManyJobsAndThreadsThereAre)
{
    auto const work = [](char const* name, std::size_t jobs) {
        SetCurrentThreadName(name);
        for (std::size_t i = 0; i < jobs; ++i)
            ActivityScope const job(ActivityKind::kJob, name);
    };

    std::jthread(work, "Busy", 2 * ActivityScope::kMaxIntervalsPerThread).join();
    EXPECT_EQ(ActivityOf("Busy").at(0).intervals.size(), ActivityScope::kMaxIntervalsPerThread);
    EXPECT_EQ(GetActivityTotals().at("Busy").count, 2 * ActivityScope::kMaxIntervalsPerThread);

    for (std::size_t i = 0; i < 2 * ActivityScope::kMaxEndedThreads; ++i)
        std::jthread(work, "Brief", 1).join();
    EXPECT_EQ(ActivityOf("Brief").size(), ActivityScope::kMaxEndedThreads);
}

TEST(LogTranslator, SpansTheRangeLogarithmically)
{
    utility::LogTranslator const scale(0.1, 120.0);
    EXPECT_NEAR(scale.ToLinear(15), 84.83, 0.01);
    EXPECT_DOUBLE_EQ(scale.ToLinear(0), 0.1);
    for (double const value : {0.1, 15.0, 120.0})
        EXPECT_NEAR(scale.FromLinear(scale.ToLinear(value)), value, 1e-9);
}

} // namespace
} // namespace kivcore
