/*
 * Changes the text of a registered source, advances the clock and checks what the docked monitor
 * panel shows for it. The fixture registers the source before it opens the panel, and the tests
 * open its row by a double click. Texts reads the drawn strings back, while the timer count tells
 * whether the panel is refreshing.
 */
#include "support/docking/PanelTest.h"

#include <kivworkspace/panels/DebugMonitorPanel.h>

#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/debug/DebugMonitor.h>
#include <kivcore/utility/Strings.h>
#include <kivui/controls/UI_StaticText.h>
#include <kivui/controls/widgets/UI_MultiColumnTree.h>
#include <kivui/ui/Scheduler.h>

namespace test {
namespace {

using namespace kivui::controls;
using kivcore::debug::DebugDatabase;
using kivcore::debug::DebugMonitorSource;
using kivui::ui::scheduler::GetTimerCount;
using kivworkspace::sharedui::DebugMonitorPanel;
using testing::ElementsAre;

class DebugMonitor : public PanelTest
{
protected:
    UI_MultiColumnTree& Tree() const { return *NodesOf<UI_MultiColumnTree>(*panel).at(0); }

    void DoubleClickFirstRow()
    {
        mouse.DoubleClick(
            ToIntPoint(Tree().UI_LocalToGlobalF(Tree().GetCellRect(Tree().GetTopLevelRows().at(0), 0).Center())));
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (UI_StaticText const* const text : NodesOf<UI_StaticText>(*panel))
            texts.push_back(kivcore::utility::UTF16to8(text->GetValue()));
        return texts;
    }

    std::string figure = "one";
    // Declared after figure, which the callback reads, so that it is destroyed first.
    DebugMonitorSource const source{"B figures", [this] { return figure; }};
    // Counted before the panel opens, so idleTimers + 1 later means one timer of the panel's own.
    std::size_t const idleTimers = GetTimerCount();
    DebugMonitorPanel* panel = &Open<DebugMonitorPanel>(DebugMonitorPanel::CreateTabCreator());
};

TEST_F(DebugMonitor, AnOpenRowFollowsItsFiguresAndGrowsWithThem)
{
    DoubleClickFirstRow();
    AdvanceClock(0.1);
    EXPECT_THAT(Texts(), ElementsAre("one"));
    QImage const before = OnScreen(*panel);

    figure = "two";
    AdvanceClock(0.1);
    EXPECT_NE(OnScreen(*panel), before);

    figure = "two\nmore\nlines";
    AdvanceClock(0.1);
    UI_StaticText const& text = *NodesOf<UI_StaticText>(*panel).at(0);
    EXPECT_GE(text.UI_GetLocalRectF().height, text.GetRecommendedSize().y);
    // The next top-level row has to start below the header line plus the whole text, so an open
    // row pushes it down.
    EXPECT_GE(Tree().GetCellRect(Tree().GetTopLevelRows().at(1), 0).y,
              Tree().GetRowHeight() + text.GetRecommendedSize().y);

    DoubleClickFirstRow();
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

TEST_F(DebugMonitor, ARowStaysOpenThroughNewCategoriesAndReopening)
{
    DoubleClickFirstRow();
    // This name sorts before "B figures", so the open row moves from index 0 to 1 and has to stay
    // open there.
    DebugMonitorSource const earlier("A figures", [] { return "closed"; });
    AdvanceClock(0.2);
    EXPECT_TRUE(Tree().IsRowOpen(Tree().GetTopLevelRows().at(1)));
    EXPECT_THAT(Texts(), ElementsAre("one"));

    // The closed panel is gone, and Tree and Texts go through this pointer.
    panel = &Reopen<DebugMonitorPanel>(/*closeFirst=*/true);
    AdvanceClock(0.1);
    EXPECT_THAT(Texts(), ElementsAre("one"));
}

TEST_F(DebugMonitor, RunsOneTimerWhileVisibleAtTheIntervalThatHeldWhenItWasShown)
{
    DoubleClickFirstRow();
    // Showing a panel that is already visible must not start a second timer.
    panel->UI_Show(true);
    EXPECT_EQ(GetTimerCount(), idleTimers + 1);

    mouse.Click(TabOf("B"));
    EXPECT_EQ(GetTimerCount(), idleTimers);

    // The entry exists only while the panel is being shown. The text is still empty after 0.2 s
    // and filled after 0.25 s, so the 250 ms were read at that moment and kept.
    DebugDatabase::Get().SetEntry("DebugMonitorRefreshInterval", "250");
    WorkspaceUtils::ToggleTabState(*workspace, DebugMonitorPanel::GetTabType(), /*focusFirst=*/false);
    DebugDatabase::Get().RemoveEntry("DebugMonitorRefreshInterval");
    AdvanceClock(0.2);
    EXPECT_THAT(Texts(), ElementsAre(""));
    AdvanceClock(0.05);
    EXPECT_THAT(Texts(), ElementsAre("one"));
}

} // namespace
} // namespace test
