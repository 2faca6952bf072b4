/*
 * Drags the bars between groups with a simulated mouse and checks where the groups end up and
 * which events the host receives. Each test builds an arrangement, presses on a bar or beside one,
 * and looks at the result. TearDown then checks that no tracker, mouse capture or splitter
 * adjustment outlives the drag.
 */
#include "support/docking/DockingTest.h"

#include <kivui/ui/UI_NodeManager.h>

namespace {

using namespace test;
using kivui::ui::Cursor;
using kivui::ui::UI_NodeManager;
using testing::ElementsAre;
using testing::IsEmpty;

class SplitterDrag : public DockingTest
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(workspace->GetTracker(), nullptr);
        EXPECT_FALSE(MainWindow().UI_HasMouseCapture());
        for (auto const& window : workspace->GetTopLevelWindows())
            EXPECT_FALSE(window->GetLayoutManager()->GetUserAdjustingSplitter());
    }
};

TEST_F(SplitterDrag, ABarFollowsThePointerInAnyWindowAndTheHostIsTold)
{
    Build("V([A] [B]) | H([C] [D])");
    // This bar moves along x alone, so the 30 in y has no effect. The events checked below nest,
    // with the resize around the drag.
    PointT<int> const target = BarBetween("A", "B") + PointT<int>(-200, 30);
    mouse.PressAt(BarBetween("A", "B"));
    EXPECT_THAT(workspace->TakeEvents(), ElementsAre("UserResizeBegin", "SplitterDragBegin"));
    mouse.GlideTo(target);
    EXPECT_EQ(RectOf("B").x, target.x);
    mouse.Release();
    EXPECT_THAT(workspace->TakeEvents(), ElementsAre("SplitterDragEnd", "UserResizeEnd"));

    PointT<int> const lower = BarBetween("C", "D") + PointT<int>(0, 60);
    mouse.Drag(BarBetween("C", "D"), lower);
    EXPECT_EQ(RectOf("D").y, lower.y);
}

TEST_F(SplitterDrag, ACrossingMovesBothBars)
{
    Build("V([A] H([B] [C]))");
    // C's corner is where the upright bar meets the level one.
    PointT<int> const crossing = RectOf("C").Origin();
    mouse.MoveTo(crossing);
    EXPECT_EQ(UI_NodeManager::Get().GetCursor(), Cursor::kResizeBoth);

    mouse.Drag(crossing, crossing + PointT<int>(100, -150));
    EXPECT_EQ(RectOf("C").Origin(), crossing + PointT<int>(100, -150));
}

TEST_F(SplitterDrag, ABarSnapsToAPanelsSizeUnlessShiftIsHeld)
{
    Register("A", {.snapSizes = {{300, 0}}});
    Build("V([A] [B])");
    auto const dragTo = [&](int width) {
        mouse.Drag(BarBetween("A", "B"), {kMainRect.x + width, 400});
        return RectOf("A").width;
    };

    EXPECT_EQ(dragTo(400), 400);
    // A width 15 away from 300 snaps, while 100 away does not. The landing is left open by up to
    // 5, but the drag to 295, on the other side, has to reach the same width.
    int const snapped = dragTo(315);
    EXPECT_NEAR(snapped, 300, 5);
    EXPECT_EQ(dragTo(295), snapped);
    keyboard.Press(Qt::Key_Shift);
    EXPECT_EQ(dragTo(315), 315);
}

TEST_F(SplitterDrag, EscapeEndsTheDragWhereItIs)
{
    Build("V([A] [B])");
    int const beeps = UI_NodeManager::Get().GetBeepCount();
    PointT<int> const reached = BarBetween("A", "B") + PointT<int>(100, 0);
    mouse.PressAt(BarBetween("A", "B"));
    mouse.MoveTo(reached);
    keyboard.Hit(Qt::Key_Escape);
    // Comes after Escape and so must not count: the bar stays 100 from its start, neither
    // following further nor going back.
    mouse.MoveTo(reached + PointT<int>(100, 0));
    mouse.Release();

    EXPECT_EQ(RectOf("B").x, reached.x);
    EXPECT_EQ(UI_NodeManager::Get().GetBeepCount(), beeps + 1);
}

TEST_F(SplitterDrag, APressBesideEveryBarStartsNothing)
{
    Build("V([A] [B])");
    mouse.PressAt({kMainRect.x, 400});
    EXPECT_EQ(workspace->GetTracker(), nullptr);
    mouse.Release();
    EXPECT_THAT(workspace->events, IsEmpty());
}

TEST_F(SplitterDrag, ClosingTheWindowInMidDragEndsIt)
{
    Build("[A] | V([B] [C])");
    mouse.PressAt(BarBetween("B", "C"));
    // The mouse goes on moving and is released after the window has gone; the end of the drag must
    // still be reported, and just once.
    workspace->RemoveWindow(&WindowOf("B"), /*keepData=*/true);
    mouse.GlideTo({100, 100});
    mouse.Release();
    EXPECT_EQ(Arrangement(), "[A]");
    EXPECT_EQ(std::ranges::count(workspace->events, "SplitterDragEnd"), 1);
}

} // namespace
