/*
 * Drives a group whose panels are foldable sections in one scrolling column, with simulated mouse,
 * keyboard, finger and clock, and checks order, heights, open states and scroll position. The
 * fixture turns stacking on, builds a layout from an arrangement string and looks up the live
 * nodes afresh on each helper call, so results stay right after sections move. In the strings,
 * braces stand for a stack and square brackets for a tabbed group. Scrolling tests mostly start
 * from an overflowing stack and compare Scrolled with Overflow, the current offset with the
 * greatest one.
 */
#include "support/Menus.h"
#include "support/docking/DockingTest.h"

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/stacked/FrameChild.h>
#include <kivworkspace/panelgroups/stacked/StackedPanelScrollArea.h>
#include <kivworkspace/panelgroups/stacked/StackedViews.h>

#include <kivui/controls/tabwell/UI_TabWell.h>

namespace test {
namespace {

using kivui::controls::UI_TabItem;
using kivui::ui::UI_NodeManager;

class StackedGroup : public DockingTest
{
protected:
    StackedGroup() { Workspace::SetStackedTabPanelsEnabled(true); }

    /// Every section starts open, with its panel 100 high.
    void BuildOpen(std::string_view arrangement)
    {
        Build(arrangement);
        // Solo mode leaves a single section open, so it is switched off before all of them are
        // opened.
        Stack().SetStackedViewComponentState(kSolo, false);
        Stack().ToggleAllChildren(/*open=*/true);
    }

    /// A stack of four sections that is some 500 pixels too high for the window.
    void BuildOverflowing()
    {
        BuildOpen("V({A B C D} [E])");
        for (unsigned int index = 0; index < 4; ++index)
            Stack().SetStackedTabClientHeight(index, 300);
        Stack().DoneSerializing();
        Settle();
    }

    // The cast to a reference throws std::bad_cast when the group that holds the tab is not
    // stacked, so a wrong layout ends the test at once.
    StackedWorkspaceFrame& Stack(std::string const& tabType = "A") const
    {
        return dynamic_cast<StackedWorkspaceFrame&>(GroupOf(tabType));
    }

    FrameChild& SectionOf(std::string const& tabType) const
    {
        // A panel sits two levels below its section, so its grandparent node is the FrameChild.
        return dynamic_cast<FrameChild&>(*PanelOf(tabType).UI_GetParentNode()->UI_GetParentNode());
    }

    /// The panels that are unfolded, from the top.
    std::string OpenSections() const
    {
        std::string open;
        for (auto const& panel : Stack().GetTabPanels())
            open += panel->UI_IsVisible() ? panel->GetTabType() : "";
        return open;
    }

    int HeightOf(std::string const& tabType) const { return PanelOf(tabType).UI_GetGlobalRect().height; }

    // The distance is in screen pixels, positive downwards. The gripper is located anew for each
    // drag because the last one moved it.
    void DragGripperBy(std::string const& tabType, int distance)
    {
        PointT<int> const gripper = CenterOf(*SectionOf(tabType).GetGripper());
        mouse.Drag(gripper, gripper + PointT(0, distance));
    }

    /// How far the sections are scrolled up; the scroll bar must agree.
    int Scrolled() const
    {
        // The first section moves to a negative y as the content goes up, so y = -150 reads as
        // scrolled by 150.
        int const scrolled = -Stack().GetFrameChildContainer()->GetFrameChild(0)->UI_GetLocalRect(/*inParent=*/true).y;
        EXPECT_NEAR(Stack().GetScrollArea()->GetScrollValue(), scrolled, 1);
        return scrolled;
    }

    // The height that does not fit the frame, and so the greatest offset that scrolling reaches.
    // Folding a section changes it, hence no stored value.
    int Overflow() const { return Stack().GetFrameChildContainer()->GetTotalHeight() - Stack().GetFrameRect().height; }
};

TEST_F(StackedGroup, SectionsFollowOneAnotherAndTheEmptyRegionTakesTheRest)
{
    BuildOpen("V({A B C} [D])");
    Stack().SetStackedTabIsOpen(1, false);

    RectT<int> const inner = Stack().UI_LocalToGlobal(Stack().GetFrameRect());
    int const width = inner.width - 10;
    // A takes 28 + 100 + 3 + 2 = 133. Folding B removes the 100 and the 3 and leaves 30, so C
    // begins at 133 + 30 = 163. C is last and goes without the 2, so the empty region begins at
    // 163 + 131 = 294.
    EXPECT_EQ(SectionOf("A").UI_GetGlobalRect(), RectT(inner.x, inner.y, width, 28 + 100 + 3 + 2));
    EXPECT_EQ(SectionOf("B").UI_GetGlobalRect(), RectT(inner.x, inner.y + 133, width, 28 + 2));
    EXPECT_EQ(SectionOf("C").UI_GetGlobalRect(), RectT(inner.x, inner.y + 163, width, 28 + 100 + 3));
    EXPECT_EQ(Stack().GetEmptyView()->UI_GetGlobalRect(), RectT(inner.x, inner.y + 294, width, inner.height - 294));

    EXPECT_EQ(workspace->GetTabPanelFromPos(CenterOf(PanelOf("C"))), &PanelOf("C"));
    EXPECT_EQ(workspace->GetTabPanelFromPos(TabOf("C")), nullptr) << "where the closed panel would be";

    UI_NodeManager::Get().SetScaleFactor(2);
    EXPECT_EQ(SectionOf("A").UI_GetGlobalRect().height, 2 * 133);
    EXPECT_EQ(HeightOf("A"), 200);
    EXPECT_EQ(PanelOf("A").UI_GetScaleMatrix().scale.y, 2);
}

TEST_F(StackedGroup, AClickOnAHeaderTogglesItsSection)
{
    BuildOpen("{A B C}");
    mouse.Click(TabOf("B"));
    EXPECT_EQ(OpenSections(), "AC");

    // The release is 40 pixels away sideways but only 6 in height, too little to start moving the
    // section, so it toggles B open again.
    mouse.Drag(TabOf("B"), TabOf("B") + PointT(40, 6));
    EXPECT_EQ(OpenSections(), "ABC") << "a slip of the hand is still a click";
    EXPECT_EQ(FocusedTab(), "B");

    Close("B");
    Close("C");
    mouse.Click(TabOf("A"));
    EXPECT_EQ(OpenSections(), "A") << "the only section";
}

TEST_F(StackedGroup, ControlTogglesEverySectionAndShiftTheSoloMode)
{
    BuildOpen("{A B C}");
    keyboard.Press(Qt::Key_Control);
    mouse.Click(TabOf("A"));
    EXPECT_EQ(OpenSections(), "");
    mouse.Click(TabOf("A"));
    EXPECT_EQ(OpenSections(), "ABC");
    keyboard.Release(Qt::Key_Control);

    // This click folds B, so the Shift click that follows has to open it as well as fold A and C.
    mouse.Click(TabOf("B"));
    keyboard.Press(Qt::Key_Shift);
    mouse.Click(TabOf("B"));
    keyboard.Release(Qt::Key_Shift);
    EXPECT_EQ(OpenSections(), "B");

    mouse.Click(TabOf("C"));
    EXPECT_EQ(OpenSections(), "C");
}

TEST_F(StackedGroup, ADraggedSectionFoldsMovesAndUnfoldsAgain)
{
    BuildOpen("{A B C}");
    PointT<int> const start = TabOf("A");
    mouse.PressAt(start);
    mouse.GlideTo(start + PointT(0, 40));
    EXPECT_EQ(Arrangement(), "{B A C}");
    EXPECT_EQ(OpenSections(), "BC");
    mouse.Release();
    EXPECT_EQ(OpenSections(), "BAC");
    EXPECT_EQ(FrontTabBeside("A"), "A");
}

TEST_F(StackedGroup, TheDragMovesThePressedSectionAlsoWhenAnotherIsInFront)
{
    BuildOpen("{A B C}");
    keyboard.Press(Qt::Key_Control);
    mouse.PressAt(TabOf("C"));
    keyboard.Release(Qt::Key_Control);
    mouse.MoveTo(TabOf("B"));
    mouse.Release();
    EXPECT_EQ(Arrangement(), "{A C B}");
}

TEST_F(StackedGroup, TheFrontFollowsItsSectionThroughMovesAndRemovals)
{
    BuildOpen("{A B C D}");
    Stack().BringTabToFront(1u);
    // The moves cover the front tab itself, a tab passing from before it to behind it, one passing
    // back, and one that stays before it. The order runs ACDB, CDBA, ACDB, ADCB, so the index of B
    // goes 3, 2, 3, 3.
    for (auto const& [from, to] : {std::pair(1u, 3u), {0u, 3u}, {3u, 0u}, {1u, 2u}})
    {
        Stack().MoveTabPanel(from, to);
        EXPECT_EQ(FrontTabBeside("A"), "B");
    }
    EXPECT_EQ(Arrangement(), "{A D C B}");

    // Index 1 is D, which leaves A C B. Index 2 is then B itself, in the last place, so the front
    // passes to C before it.
    Stack().DetachTabPanel(1);
    EXPECT_EQ(FrontTabBeside("A"), "B");
    Stack().DetachTabPanel(2);
    EXPECT_EQ(FrontTabBeside("A"), "C");
}

TEST_F(StackedGroup, ASectionDraggedOutOfTheColumnDocksElsewhere)
{
    BuildOpen("V({A B C} [D])");
    PointT<int> const start = TabOf("B");
    keyboard.Press(Qt::Key_Control);
    mouse.PressAt(start);
    keyboard.Release(Qt::Key_Control);
    // The path leaves the column sideways at the height of the header, so that B is pulled out and
    // not reordered within the stack.
    mouse.GlideTo({RectOf("D").Center().x, start.y});
    mouse.GlideTo(ZoneOf("D", DropType::kTabs));
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V({A C} [D B])");

    mouse.Drag(TabOf("D"), ZoneOf("A", DropType::kTabs));
    EXPECT_EQ(Arrangement(), "V({A C D} [B])");

    mouse.PressAt(TabOf("A"));
    mouse.GlideTo(TabOf("A") - PointT(0, 60));
    mouse.GlideTo(kOutside, 1);
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V({C D} [B]) | {A}");
}

TEST_F(StackedGroup, TabsDockOnEverySideOfAStack)
{
    // Left and right insert D straight into the existing V, whose members stand side by side. Top
    // and bottom need the other direction, so D and the stack are wrapped in an H.
    for (auto const& [zone, expected] : {std::pair(DropType::kTop, "V(H([D] {A B}) [C])"),
                                         {DropType::kLeft, "V([D] {A B} [C])"},
                                         {DropType::kBottom, "V(H({A B} [D]) [C])"},
                                         {DropType::kRight, "V({A B} [D] [C])"}})
    {
        Restart();
        BuildOpen("V({A B} [C D])");
        mouse.Drag(TabOf("D"), ZoneOf("A", zone));
        EXPECT_EQ(Arrangement(), expected);
    }
}

TEST_F(StackedGroup, AnUndockedStackStaysInPlaceAndGoesOnScrolling)
{
    BuildOverflowing();
    RectT<int> const docked = Stack().UI_GetGlobalRect();
    MenuChoice const choice("Undock Panel Group");
    mouse.Click(TabOf("A"), Qt::RightButton);
    ASSERT_EQ(Arrangement(), "[E] | {A B C D}");
    EXPECT_EQ(Stack().UI_GetGlobalRect(), docked);
    mouse.Wheel(TabOf("A"), -100);
    EXPECT_EQ(Scrolled(), Overflow());
}

TEST_F(StackedGroup, ADragEndsWhenItsSectionIsClosedUnderIt)
{
    BuildOpen("V({A B} [C])");
    mouse.PressAt(CenterOf(*SectionOf("B").GetGripper()));
    Close("B");
    mouse.GlideTo(mouse.Position() + PointT(0, 30));
    mouse.Release();

    // With B gone, A is the last section, and closing it takes the stack away during the press.
    // The input capture has to be free although the button is still down.
    mouse.PressAt(TabOf("A"));
    Close("A");
    mouse.GlideTo(mouse.Position() + PointT(0, 30));
    EXPECT_EQ(UI_NodeManager::Get().GetInputCapture(), nullptr);
    EXPECT_EQ(Arrangement(), "[C]");
}

TEST_F(StackedGroup, TheGripperResizesWithinThePanelsLimitsAndSnaps)
{
    using enum TabPanelDimension;
    Register("A", {.snapSizes = {{0, 200}}, .dimensions = {{kMinimumHeight, 50}, {kMaximumHeight, 300}}});
    Register("C", {.dimensions = {{kHeightIsResizable, 0}}});
    BuildOpen("{A B C}");

    // Each drag starts from the height the last one left. From 100: 130; 181 is 19 away from 200
    // and snaps to it; 220 is 20 away and stays; 420 is held at 300; 20 is raised to 50.
    for (auto const& [distance, height] : {std::pair(30, 130), {51, 200}, {20, 220}, {200, 300}, {-280, 50}})
    {
        DragGripperBy("A", distance);
        EXPECT_EQ(HeightOf("A"), height);
    }
    // B has no limits of its own, yet 100 - 95 = 5 is raised to 20. C may not be resized and keeps
    // its 100.
    DragGripperBy("B", -95);
    EXPECT_EQ(HeightOf("B"), 20);
    DragGripperBy("C", 30);
    EXPECT_EQ(HeightOf("C"), 100);

    UI_NodeManager::Get().SetScaleFactor(2);
    // The loop left A at 50. At scale 2, 280 screen pixels are 140 units, which gives 190, snaps
    // to 200 and shows as 400.
    DragGripperBy("A", 2 * 140);
    EXPECT_EQ(HeightOf("A"), 2 * 200);
}

TEST_F(StackedGroup, ANoticeReachesThePanelsOwnHeader)
{
    Register("B", {.showCloseControl = true});
    BuildOpen("{A B}");
    // Each section has a tab well of its own. A stays in front, so a notice that went to the front
    // tab's header would be noticed.
    UI_TabItem const& tab = *SectionOf("B").GetTabWell()->GetTabItem(0);
    ASSERT_EQ(FrontTabBeside("A"), "A");
    ASSERT_FALSE(tab.GetMarkRect(UI_TabItem::Mark::kClose).IsEmpty());

    PanelOf("B").traits.allowClose = false;
    Stack().TabPanelCanCloseChanged(PanelOf("B"));
    EXPECT_TRUE(tab.GetMarkRect(UI_TabItem::Mark::kClose).IsEmpty());

    UI_TabItem const& front = *SectionOf("A").GetTabWell()->GetTabItem(0);
    PanelOf("B").traits.lockable = true;
    PanelOf("B").traits.multiPaned = true;
    Stack().TabPanelLockableChanged(PanelOf("B"));
    Stack().TabPanelMultitabChanged(PanelOf("B"));
    for (auto const mark : {UI_TabItem::Mark::kLock, UI_TabItem::Mark::kMultiPane})
    {
        EXPECT_FALSE(tab.GetMarkRect(mark).IsEmpty());
        EXPECT_TRUE(front.GetMarkRect(mark).IsEmpty());
    }

    PanelOf("B").traits.dimensions[TabPanelDimension::kPreferredHeight] = 170;
    PanelOf("B").InvalidateDimensions();
    EXPECT_EQ(HeightOf("B"), 170);
}

TEST_F(StackedGroup, TheWheelScrollsAndStaysLatchedForHalfASecond)
{
    BuildOverflowing();
    PointT<int> const inside = CenterOf(PanelOf("A"));
    mouse.Wheel(inside, -1);
    int const notch = Scrolled();
    EXPECT_GT(notch, 0);

    // By the capture check 0.8 seconds have passed since the first notch but only 0.4 since the
    // second, so each notch starts the half second again. The further 0.2 make it 0.6 and end the
    // latch.
    AdvanceClock(0.4);
    mouse.Wheel(inside, -1);
    AdvanceClock(0.4);
    EXPECT_EQ(Scrolled(), 2 * notch);
    EXPECT_NE(UI_NodeManager::Get().GetInputCapture(), nullptr);
    AdvanceClock(0.2);
    EXPECT_EQ(UI_NodeManager::Get().GetInputCapture(), nullptr);

    mouse.Wheel(inside, -100);
    EXPECT_EQ(Scrolled(), Overflow());
    mouse.Wheel(RectOf("E").Center(), 1);
    EXPECT_EQ(Scrolled(), Overflow());
    EXPECT_EQ(UI_NodeManager::Get().GetInputCapture(), nullptr);
}

TEST_F(StackedGroup, TheBarScrollsByItsThumbAndByPages)
{
    BuildOverflowing();
    kivui::controls::UI_ScrollBar const& bar = *Stack().GetScrollBar();
    PointT<int> const thumb = ToIntPoint(bar.UI_LocalToGlobalF(bar.GetThumbRect()).Center());
    // The thumb can travel the bar's height less its own, and that distance stands for the whole
    // overflow. Half of it scrolls half way, and the 30 pixels sideways do not count.
    int const room = bar.UI_GetLocalRect().height - static_cast<int>(bar.GetThumbRect().height);

    mouse.Drag(thumb, thumb + PointT(-30, room / 2));
    EXPECT_NEAR(Scrolled(), Overflow() / 2.0, 2);
    mouse.Click({thumb.x, bar.UI_GetGlobalRect().Bottom() - 5});
    EXPECT_EQ(Scrolled(), Overflow());

    Stack().ToggleAllChildren(/*open=*/false);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_TRUE(bar.GetThumbRect().IsEmpty());
}

TEST_F(StackedGroup, AFingerLeavesTheContentWhereItLifts)
{
    BuildOverflowing();
    PointT<int> const start = CenterOf(PanelOf("B"));
    // A change of focus can scroll the stack, so B is focused first and the offset measured below
    // comes from the finger alone.
    workspace->SetFocusedTabPanel(&PanelOf("B"));

    finger.Drag(start, start - PointT(0, 200));
    EXPECT_NEAR(Scrolled(), 200, 25);
    finger.Drag(start - PointT(0, 200), start + PointT(0, 200));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(StackedGroup, ASectionHeldAtTheBottomEdgeScrollsTheStackAtAnEvenPace)
{
    Build("{A B C D E F G H}");
    Stack().SetStackedViewComponentState(kSolo, false);
    Stack().ToggleAllChildren(/*open=*/true);
    Stack().SetStackedTabClientHeight(7, 600);
    Stack().DoneSerializing();

    mouse.PressAt(TabOf("A"));
    mouse.MoveTo({mouse.Position().x, kMainRect.Bottom() - 5});
    AdvanceClock(0.5);
    // 150 pixels in half a second is a pace of 300 pixels a second.
    EXPECT_NEAR(Scrolled(), 150, 6);

    mouse.MoveTo(mouse.Position() - PointT(0, 50));
    int const stopped = Scrolled();
    AdvanceClock(1);
    EXPECT_EQ(Scrolled(), stopped);

    mouse.MoveTo(mouse.Position() + PointT(0, 50));
    AdvanceClock(10);
    EXPECT_EQ(Scrolled(), Overflow());

    // Starts a scroll towards the top, which Escape must cut short by ending the drag.
    Stack().GetScrollArea()->AnimateScrollUp();
    keyboard.Hit(Qt::Key_Escape);
    AdvanceClock(1);
    EXPECT_GT(Scrolled(), 400) << "the end of the drag stops the scrolling";
    EXPECT_TRUE(SectionOf("A").IsOpen());
}

TEST_F(StackedGroup, AFocusedSectionScrollsIntoView)
{
    BuildOverflowing();
    EXPECT_FALSE(PanelOf("D").IsContentVisible());
    workspace->SetFocusedTabPanel(&PanelOf("D"));
    EXPECT_EQ(Scrolled(), Overflow());

    EXPECT_FALSE(PanelOf("A").IsContentVisible());
    workspace->SetFocusedTabPanel(&PanelOf("A"));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(StackedGroup, HeightsFromADamagedFileStayWithinBounds)
{
    BuildOpen("{A B C}");
    for (unsigned int index = 0; index < 3; ++index)
        Stack().SetStackedTabClientHeight(index, index == 0 ? 5 : 0xffffffff);
    // The scale goes up before the heights take effect, so the huge ones must be bounded tightly
    // enough for positions to fit an int after multiplying by 4. An overflow could put C above B.
    UI_NodeManager::Get().SetScaleFactor(4);
    Stack().DoneSerializing();
    Settle();

    EXPECT_EQ(HeightOf("A"), 4 * 20);
    EXPECT_GT(SectionOf("C").UI_GetGlobalRect().y, SectionOf("B").UI_GetGlobalRect().y);
    EXPECT_GT(Overflow(), 0);
}

TEST_F(StackedGroup, OrderHeightsAndOpenStatesSurviveSaveAndRestore)
{
    BuildOpen("V({A B C} [D])");
    DragGripperBy("C", 77);
    // The click folds B and also brings it to the front, so after the restore a folded section is
    // the front one.
    mouse.Click(TabOf("B"));
    ASSERT_EQ(OpenSections(), "AC");

    SaveAndRestoreInANewRun();

    EXPECT_EQ(Arrangement(), "V({A B C} [D])");
    EXPECT_EQ(FrontTabBeside("A"), "B");
    EXPECT_EQ(OpenSections(), "AC");
    EXPECT_EQ(HeightOf("C"), 177);
    EXPECT_EQ(Stack().GetStackedViewState(), StackedViewState(kStacked | kSmallTabs));
}

} // namespace
} // namespace test
