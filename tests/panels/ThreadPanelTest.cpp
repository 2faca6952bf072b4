/*
 * Puts real threads to work and checks what the thread panel records, when it refreshes, how long
 * its commands exist and how its bars are drawn. ShownWork advances the clock so that the panel
 * refreshes, then adds up the intervals in its history views. Busy time is real time, so the
 * waiting loop has a deadline on the steady clock.
 */
#include "support/docking/PanelTest.h"

#include <kivworkspace/panels/ThreadPanel.h>

#include <kivcore/threads/ThreadActivity.h>
#include <kivui/ui/Scheduler.h>

namespace test {
namespace {

using namespace kivworkspace::sharedui;
using kivcore::threads::HighPrecisionTime;
using kivui::ui::scheduler::GetTimerCount;

class Threads : public PanelTest
{
protected:
    static constexpr std::chrono::milliseconds kUnit{4};

    static bool Execute(std::u16string const& line)
    {
        kivcore::UTF16OutputStream output([](auto const&) {});
        return kivcore::console::ExecuteCommand(line, output);
    }

    /// How long the threads of that name have been busy since then, as the panel shows it after its next refresh.
    std::chrono::nanoseconds ShownWork(std::string const& namePrefix, HighPrecisionTime::Ticks since)
    {
        AdvanceClock(0.1);
        std::chrono::nanoseconds work{};
        // An empty prefix fits every name. An interval that began before since is left out whole,
        // even if it ends later, and overlapping intervals are counted in full.
        for (ThreadHistoryView const* const view : NodesOf<ThreadHistoryView>(panel))
            for (ThreadRecord::Interval const& interval : view->GetRecord().intervals)
                if (view->GetRecord().name.starts_with(namePrefix) && interval.start >= since)
                    work += std::chrono::nanoseconds(interval.end - interval.start);
        return work;
    }

    ThreadPanel& panel = Open<ThreadPanel>();
};

TEST_F(Threads, EachCommandShowsOnTheThreadsThatItKeepsBusy)
{
    // With a unit of 4 ms, 25 units are 100 ms of work and 6 units are 24 ms.
    commands::ThreadCommands const quickCommands(kUnit);
    struct Case
    {
        std::u16string line;
        std::string thread;
        int units;
    } const cases[] = {{u"thread.mainthreadcpu", "Main", 25},
                       {u"thread.executecpubound", "", 25},
                       {u"thread.mainthreadnotify 3", "CPU", 6},
                       {u"thread.executecpuboundasync", "CPU", 25},
                       {u"thread.subexecutor 2", "CPU", 25}};

    for (auto const& [line, thread, units] : cases)
    {
        // Taken before the command runs, because work on the main thread begins inside Execute and
        // would otherwise be left out.
        auto const start = HighPrecisionTime::Now();
        auto const giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        ASSERT_TRUE(Execute(line));
        // Other threads may still be working when Execute returns, so the panel is refreshed until
        // enough has been recorded.
        while (ShownWork(thread, start) < units * kUnit)
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << testing::PrintToString(line);
    }
}

TEST_F(Threads, TakingTheTickOutHoldsThePicture)
{
    mouse.Click(panel.UI_GetGlobalRect().Origin() + PointT<int>(8, 10));
    auto const start = HighPrecisionTime::Now();
    Execute(u"con.help");
    EXPECT_EQ(ShownWork("Main", start).count(), 0);

    mouse.Click(panel.UI_GetGlobalRect().Origin() + PointT<int>(8, 10));
    // The start is still the one from before the pause, so whatever has been recorded since then
    // counts.
    EXPECT_GT(ShownWork("Main", start).count(), 0);
}

TEST_F(Threads, RefreshesOnlyWhileVisibleAndHasItsCommandsUntilClosed)
{
    AdvanceClock(1);
    EXPECT_EQ(GetTimerCount(), 1u);

    mouse.Click(TabOf("B"));
    AdvanceClock(0.1);
    EXPECT_EQ(GetTimerCount(), 0u);
    // Hiding the panel stops its timer but keeps its commands; these go when the tab is closed.
    EXPECT_TRUE(kivcore::console::CommandRegistry::CreateCommand(u"thread.subexecutor"));

    CloseTab<ThreadPanel>();
    EXPECT_FALSE(kivcore::console::CommandRegistry::CreateCommand(u"thread.subexecutor"));
}

TEST_F(Threads, BarsAreCutToAWindowThatBeginsBeforeTheClock)
{
    constexpr std::uint16_t kRed = 34;
    constexpr std::uint16_t kBlue = 22;
    constexpr std::uint16_t kNoColor = 35;
    // The second interval has no colour and lies over the first, which leaves a gap in the red
    // from 100 to 200. The third runs far past the window's end at 1000.
    ThreadRecord const record{"", kRed, {{0, 400, kRed}, {100, 200, kNoColor}, {600, 5000, kBlue, 4}}};
    auto const view = kivui::MakeRef<ThreadHistoryView>(record, -1000, 1000);
    PanelOf("A").ChildPushBack(view);
    view->UI_SetLocalRect({0, 0, 215, 40});
    view->UI_Show(true);

    QImage const picture = Picture(*view);
    // A pixel stands for 10 units and time -1000 lies at x = 14, so time 900 is read at 14 + 1900
    // / 10 = 204.
    auto const colorAt = [&](int time, int y = 20) { return picture.pixelColor(14 + (time + 1000) / 10, y); };
    EXPECT_EQ(colorAt(-500), Qt::black);
    EXPECT_EQ(colorAt(50), Qt::red);
    EXPECT_EQ(colorAt(150), Qt::black);
    EXPECT_EQ(colorAt(900), Qt::blue);
    EXPECT_EQ(colorAt(900, 3), Qt::black);
    EXPECT_EQ(colorAt(980), Qt::black);
}

} // namespace
} // namespace test
