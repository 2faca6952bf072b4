/*
 * Checks the windows that hold the groups: how they share out their room, border elements, edge
 * zones, cursors, zooming, where new windows open, and how a placement is saved and restored.
 * Changes to the native window reach the workspace through the event loop, so the tests call
 * Settle() before they read geometry. Expected rectangles rest on a main window of 1200 by 800
 * pixels and on two monitors side by side.
 */
#include "support/docking/DockingTest.h"

#include <kivworkspace/layout/LayoutManagerV1.h>

#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/proplist/PropList.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/UI_NodeManager.h>

namespace test {
namespace {

using kivcore::proplist::PropList;
using kivcore::utility::WeakRef;
using kivui::ui::Cursor;
using kivui::ui::UI_NodeManager;
using testing::ElementsAre;

constexpr RectT<int> kMonitor(0, 0, 2560, 1440);

class Window : public DockingTest
{
protected:
    /// Answers the bar's group, in screen coordinates.
    RectT<int> AddBar(std::string const& type, InsertionType side)
    {
        // The type has to be registered as a border element before the window can create it by
        // name.
        Register(type, {.snapSizes = {{40, 30}}, .borderElement = true});
        return MainWindow().SetStaticElement(type, side, /*relayout=*/true)->GetFrame()->UI_GetGlobalRect();
    }

    // Answers relative to the main window's corner, so the expected numbers don't depend on where
    // the window stands.
    RectT<int> Strip(DropType edge, bool narrow)
    {
        RectT<int> strip;
        MainWindow().GetEdgeDropZoneRect(edge, strip, narrow);
        return strip - kMainRect.Origin();
    }
};

TEST_F(Window, TheGroupsFollowItsSizeAndScale)
{
    Build("V([A] [B])");
    appWindow->resize(1000, 500);
    Settle();
    EXPECT_EQ(RectOf("A"), RectT<int>(kMainRect.x, kMainRect.y, 500, 500));
    EXPECT_EQ(RectOf("B"), RectT<int>(kMainRect.x + 500, kMainRect.y, 500, 500));

    // A's window exists before the scale changes and C's is made afterwards. Both must end up with
    // the same splitter and frame offsets.
    UI_NodeManager::Get().SetScaleFactor(1.5f);
    workspace->NewTabInNewWindow("C");
    for (char const* type : {"A", "C"})
    {
        EXPECT_EQ(WindowOf(type).GetLayoutManager()->GetSplitterHalfWidth(), 3);
        EXPECT_EQ(GroupOf(type).GetFrameRect().Origin(), PointT<int>(2, 2));
    }
}

TEST_F(Window, ANewOneFitsItsPanelsPreferredSize)
{
    // Of the two snap widths the 300 is used. The heights are 0, so A's window gets the same
    // height as B's, which has no registered sizes.
    Register("A", {.snapSizes = {{200, 0}, {300, 0}}});
    workspace->NewTabInNewWindow("A");
    workspace->NewTabInNewWindow("B");
    EXPECT_NEAR(PanelOf("A").UI_GetLocalRect().width, 300, 2);
    EXPECT_EQ(RectOf("A").height, RectOf("B").height);

    RectT<int> const target(333, 222, 410, 270);
    // Places the panel, not the window, on the target, so the window itself ends up larger by its
    // frame and tabs.
    WindowOf("B").SetToGlobalTabSize(target);
    EXPECT_EQ(PanelOf("B").UI_GetGlobalRect(), target);
}

TEST_F(Window, AGroupTurnsStackedAndBackInItsPlace)
{
    Build("V([A] [B C D E])");
    workspace->SetFocusedTabPanel(&PanelOf("C"));
    // E is closed before the group is converted, to see whether the record of closed tabs survives
    // the change in both directions.
    Close("E");
    RectT<int> const place = RectOf("B");

    MainWindow().ToggleStackedFrame(true, &GroupOf("B"));
    EXPECT_EQ(Arrangement(), "V([A] {B C D})");
    EXPECT_EQ(GroupOf("B").GetStackedViewState(), kAllStackedViewFlags);
    EXPECT_EQ(FocusedTab(), "C");

    MainWindow().ToggleStackedFrame(false, &GroupOf("B"));
    EXPECT_EQ(Arrangement(), "V([A] [B C D])");
    EXPECT_EQ(GroupOf("B").GetStackedViewState(), kSmallTabs);
    EXPECT_EQ(FocusedTab(), "C");
    EXPECT_EQ(RectOf("B"), place);
    EXPECT_TRUE(GroupOf("B").CanReanimateTab("E"));
}

TEST_F(Window, ABorderHoldsOneElementAndGivesItsRoomBack)
{
    Build("[A]");
    AddBar("Old", InsertionType::kTop);
    // A weak reference, because a strong one would keep the old bar alive and the check for its
    // end would fail.
    WeakRef<TabPanel> const old = MainWindow().GetStaticElement(InsertionType::kTop);
    RectT<int> const bar = AddBar("New", InsertionType::kTop);
    EXPECT_FALSE(old);
    // The two children are the group of A and the new bar. A third would mean that the old bar was
    // still attached.
    EXPECT_EQ(MainWindow().ChildCount(), 2u);
    EXPECT_EQ(RectOf("A").Top(), bar.Bottom());

    // An unknown type yields null and must not cost the border the element it already has.
    EXPECT_FALSE(MainWindow().SetStaticElement("Unknown", InsertionType::kTop, /*relayout=*/true));
    EXPECT_EQ(MainWindow().GetStaticElement(InsertionType::kTop)->GetTabType(), "New");

    MainWindow().RemoveStaticElement(InsertionType::kTop, /*relayout=*/true);
    EXPECT_EQ(RectOf("A"), kMainRect);
}

TEST_F(Window, ANewTreeTakesTheStaticElementsAwayEvenWhileTheyAreHeld)
{
    AddBar("Bar", InsertionType::kLeft);
    MainWindow().SetStaticElement("Z", InsertionType::kCentre, /*relayout=*/true);
    // Holding the frames keeps them from being destroyed. The new tree therefore has to detach
    // them itself and can't rely on their end to clear the border.
    intrusive_ptr<WorkspaceFrameBase> const bar = MainWindow().GetStaticElement(InsertionType::kLeft)->GetFrame();
    intrusive_ptr<WorkspaceFrameBase> const centre = MainWindow().GetStaticElement(InsertionType::kCentre)->GetFrame();

    Build("[A]");
    EXPECT_FALSE(MainWindow().HasStaticElement(InsertionType::kLeft));
    EXPECT_FALSE(MainWindow().HasStaticElement(InsertionType::kCentre));
    EXPECT_EQ(RectOf("A"), kMainRect);
}

TEST_F(Window, WithoutGroupsItShowsTheApplicationBackground)
{
    using namespace kivui::skins::core;
    auto const expected = utilities::GetRoleColor(ColorRole::kApplicationBackground);
    QColor const painted = Picture(MainWindow()).pixelColor(600, 400);
    EXPECT_NEAR(painted.redF(), expected.red, 0.005);
    EXPECT_NEAR(painted.blueF(), expected.blue, 0.005);
}

TEST_F(Window, EdgeZonesLineTheAreaThatTheBarsLeave)
{
    Build("[A]");
    EXPECT_EQ(Strip(DropType::kTop, true), RectT<int>(0, 0, 1200, 7));
    EXPECT_EQ(Strip(DropType::kTop, false), RectT<int>(0, 0, 1200, 12));
    EXPECT_EQ(Strip(DropType::kLeft, true), RectT<int>(-1, 0, 11, 800));
    // Left, bottom and right reach one pixel beyond the window: the left zone starts at -1, the
    // bottom one ends at 780 + 21 = 801 and the right one at 1190 + 11 = 1201. The top zone starts
    // at 0.
    EXPECT_EQ(Strip(DropType::kBottom, false), RectT<int>(0, 780, 1200, 21));
    EXPECT_EQ(Strip(DropType::kRight, true), RectT<int>(1190, 0, 11, 800));

    std::vector<int> exclusions;
    // The rectangle starts 5 pixels below the top, touches the left and the lower edge, and ends
    // at 600, far from the right one. That gives 1, 9 and 9, and 0 for the edge it doesn't reach.
    MainWindow().CalculateDropZoneExclusionsForEdges(RectT<int>(0, 5, 600, 795) + kMainRect.Origin(), exclusions);
    EXPECT_THAT(exclusions, ElementsAre(1, 9, 9, 0));

    int const top = AddBar("Top", InsertionType::kTop).height;
    int const left = AddBar("Left", InsertionType::kLeft).width;
    // The left bar takes its width off the strip and the top bar moves it down, since both lie
    // outside the area for groups.
    EXPECT_EQ(Strip(DropType::kTop, true), RectT<int>(left, top, 1200 - left, 7));

    auto& layout = dynamic_cast<LayoutManagerV1&>(*MainWindow().GetLayoutManager());
    // The left bar now lies across the top as a second row, so the strip has the full width again
    // and starts where A does. The layout must run before A's position is read.
    layout.EnableLeftStaticBorderAsSecondTopFrame(true);
    workspace->ReLayoutTopLevelWindows();
    EXPECT_EQ(Strip(DropType::kTop, true), RectT<int>(0, RectOf("A").y - kMainRect.y, 1200, 7));
}

TEST_F(Window, EachCornerBelongsToOneEdge)
{
    // Left wins both of its corners, top the upper right one and right the lower right one, so
    // bottom wins none. The point at y = 7 is just below the top strip, whose rows are 0 to 6.
    std::pair<PointT<int>, DropType> const cases[] = {{{3, 3}, DropType::kLeft},       {{3, 797}, DropType::kLeft},
                                                      {{1197, 3}, DropType::kTop},     {{1197, 797}, DropType::kRight},
                                                      {{600, 790}, DropType::kBottom}, {{600, 7}, DropType::kNone}};
    for (auto const& [point, edge] : cases)
    {
        RectT<int> rect;
        std::vector<PointT<int>> outline;
        EXPECT_EQ(MainWindow().GetEdgeDropZone(kMainRect.Origin() + point, rect, outline), edge) << point;
        // An edge that is hit has an outline of four points; without a hit the list stays empty.
        EXPECT_EQ(outline.size(), edge == DropType::kNone ? 0u : 4u);
    }
}

TEST_F(Window, IsDraggedByItsTabButKeepsItsCaptionOnTheMonitor)
{
    Build("[A] | [B C]");
    workspace->SetFocusedTabPanel(&PanelOf("C"));
    // In this mode the window is placed so that the front tab lies under the pointer, for which C
    // is focused first. With the whole frame it is the grip that sits exactly at the position.
    WindowOf("C").SetDragPosition({700, 600}, /*wholeFrame=*/false);
    EXPECT_TRUE(TabRectOf("C").Contains(PointT<int>(700, 600)));

    WindowOf("C").SetDragPosition({900, 500}, /*wholeFrame=*/true);
    EXPECT_EQ(GripOf("C"), PointT<int>(900, 500));

    // Holding the grip at y = 2 would push the caption above the monitor. The window stops at 0
    // vertically but still follows the pointer horizontally.
    WindowOf("C").SetDragPosition({900, 2}, /*wholeFrame=*/true);
    EXPECT_EQ(WindowOf("C").UI_GetGlobalStructureRect().y, 0);
    EXPECT_EQ(GripOf("C").x, 900);
}

TEST_F(Window, TheCursorTellsWhichBarsAreUnderIt)
{
    Build("V([A] H([B] [C]))");
    // The bar right of A supplies x and the one between B and C supplies y, which gives the point
    // where both can be dragged at once.
    PointT<int> const crossing(BarBetween("A", "B").x, BarBetween("B", "C").y);
    std::pair<PointT<int>, Cursor> const cases[] = {{BarBetween("A", "B"), Cursor::kResizeHorizontal},
                                                    {BarBetween("B", "C"), Cursor::kResizeVertical},
                                                    {crossing, Cursor::kResizeBoth},
                                                    {CenterOf(PanelOf("C")), Cursor::kArrow}};
    for (auto const& [point, cursor] : cases)
    {
        mouse.MoveTo(point);
        EXPECT_EQ(UI_NodeManager::Get().GetCursor(), cursor) << point;
    }
}

TEST_F(Window, APenAndAFingerGrabABarFromALittleWayOff)
{
    Build("[A] | V([B] [C])");
    struct Case
    {
        // A reference, so that the drag goes through the fixture's own pointer of the respective
        // kind.
        Pointer& pointer;
        int distance;
        bool grabs;
    };
    for (auto const& [pointer, distance, grabs] :
         {Case{mouse, 4, false}, {pen, 4, true}, {pen, 5, false}, {finger, 5, true}, {finger, 6, false}})
    {
        // Read again for each case, because a drag that grabs the bar also moves C.
        int const before = RectOf("C").x;
        // Starts inside C, the given distance right of its edge. A pen reaches the bar from 4
        // pixels and a finger from 5, while the mouse misses it at 4.
        PointT<int> const start(before + distance, RectOf("C").Center().y);
        pointer.Drag(start, start + PointT<int>(40, 0));
        EXPECT_EQ(RectOf("C").x != before, grabs) << distance;
        EXPECT_FALSE(workspace->GetTracker());
    }
}

TEST_F(Window, TheZoomToggleStepsThroughWindowContentAndPreferredSize)
{
    Register("B", {.snapSizes = {{400, 300}}});
    Build("[A] | [B] | V([C] [D])");

    TopLevelWindow& single = WindowOf("B");
    single.MegaZoomToggle(/*primaryMonitor=*/false);
    EXPECT_EQ(single.UI_GetGlobalStructureRect(), kMonitor);
    single.MegaZoomToggle(/*primaryMonitor=*/false);
    // Now the panel alone covers the monitor, so the window around it extends beyond the screen.
    EXPECT_EQ(PanelOf("B").UI_GetGlobalRect(), kMonitor);
    single.MegaZoomToggle(/*primaryMonitor=*/false);
    EXPECT_TRUE(single.IsMegaZoomedToPreferredSize());
    EXPECT_EQ(single.UI_GetGlobalStructureRect().Center(), kMonitor.Center());
    single.MegaZoomToggle(/*primaryMonitor=*/false);
    // After the preferred size the toggle starts over with the window.
    EXPECT_TRUE(single.IsMegaZoomedToWindow());

    TopLevelWindow& pair = WindowOf("C");
    // The second monitor begins at x = 2560, so 2700 puts the window there, and zooming without
    // the primary flag must stay on it.
    pair.UI_Move({2700, 100});
    pair.MegaZoom(TopLevelWindow::MegaZoomPreferredSize, /*primaryMonitor=*/false, nullptr);
    // With two groups in the window, asking for the preferred size fills the monitor instead.
    EXPECT_EQ(pair.UI_GetGlobalStructureRect(), RectT<int>(2560, 0, 1280, 1024));
    pair.MegaZoom(TopLevelWindow::MegaZoomContent, /*primaryMonitor=*/true, nullptr);
    EXPECT_EQ(pair.UI_GetGlobalRect(), kMonitor);
}

TEST_F(Window, FloatingOnesFollowTheMainWindowsEnablementOnRequest)
{
    Build("[A] | [B]");
    auto& database = kivcore::debug::DebugDatabase::Get();
    for (bool const requested : {false, true})
    {
        // Set before the main window is disabled, as the floating window follows at that moment.
        database.SetEntry("KIV_syncWindowEnablement", requested ? "true" : "false");
        appWindow->setEnabled(false);
        EXPECT_EQ(WindowOf("B").UI_IsDisabled(), requested);
        appWindow->setEnabled(true);
        EXPECT_FALSE(WindowOf("B").UI_IsDisabled());
    }
    // The database is shared by the whole process, so the entry would otherwise carry over into
    // later tests.
    database.RemoveEntry("KIV_syncWindowEnablement");
}

/// Panels opened as a Window menu opens them where there is nothing of their type to bring back.
class NewWindow : public DockingTest
{
protected:
    static constexpr RectT<int> kSecondMonitor{2560, 0, 1280, 1024};
    /// Where a window that is given no place opens on the first monitor.
    static constexpr RectT<int> kUnplaced{100, 100, 640, 480};

    // Gives every test a main window with one group before its body runs.
    NewWindow() { Build("[A]"); }

    /// Answers where the panel's window is.
    RectT<int> Open(std::string const& tabType)
    {
        // Nothing of this type is open yet, so the toggle creates the panel in a window of its
        // own.
        WorkspaceUtils::ToggleTabState(*workspace, tabType, /*focusFirst=*/false);
        Settle();
        return WindowOf(tabType).UI_GetGlobalStructureRect();
    }

    void MoveMainWindow(RectT<int> const& rect)
    {
        appWindow->setGeometry(rect.x, rect.y, rect.width, rect.height);
        Settle();
    }
};

TEST_F(NewWindow, OpensAtOnePlaceOfTheMonitorThatHoldsMostOfTheMainWindow)
{
    struct
    {
        char const* where;
        RectT<int> mainWindow;
        // The larger share decides. From 1800 to 3000, 760 pixels lie on the first monitor and 440
        // on the second; from 2300 to 3500 it is 260 against 940.
        PointT<int> monitorOrigin;
    } const cases[] = {{"on the first monitor", kMainRect, {}},
                       {"reaching onto the second monitor", {1800, 80, 1200, 800}, {}},
                       {"mostly on the second monitor", {2300, 80, 1200, 800}, kSecondMonitor.Origin()},
                       {"on the second monitor", {2700, 80, 1000, 800}, kSecondMonitor.Origin()}};
    for (auto const& [where, mainWindow, monitorOrigin] : cases)
    {
        MoveMainWindow(mainWindow);
        // The second is not moved on from the first.
        EXPECT_EQ(Open("B"), kUnplaced + monitorOrigin) << where;
        EXPECT_EQ(Open("C"), kUnplaced + monitorOrigin) << where;
        // Both windows go without keeping their data, so the next case opens new ones and doesn't
        // bring back an old place.
        for (char const* tabType : {"B", "C"})
            workspace->RemoveWindow(&WindowOf(tabType), /*keepData=*/false);
    }
}

TEST_F(NewWindow, IsAsLargeAtEveryScaleOfTheInterface)
{
    UI_NodeManager::Get().SetScaleFactor(1.25f);
    Settle();
    // The size stays 640 by 480 at a scale of 1.25 and does not grow to 800 by 600.
    EXPECT_EQ(Open("B"), kUnplaced);
}

TEST_F(NewWindow, WithoutAMainWindowOpensAtThePlaceOfTheFirstMonitor)
{
    MoveMainWindow({2700, 80, 1000, 800});
    // This workspace has no main window to go by. It must open on the first monitor although the
    // fixture's main window stands on the second.
    TestWorkspace unattached;
    EXPECT_EQ(unattached.AddTopLevelWindow(/*interim=*/false, nullptr)->UI_GetGlobalStructureRect(), kUnplaced);
}

class Placement : public DockingTest
{
protected:
    static constexpr RectT<int> kSaved{50, 60, 700, 500};

    static PropList Saved(PropList::Value showCommand)
    {
        PropList list;
        list.SetValue("ShowCmd", std::move(showCommand));
        list.SetValue("MinPos", std::vector{-1, -1});
        list.SetValue("MaxPos", std::vector{-1, -1});
        // Stored as corners, not as a size: 50, 60, 750, 560.
        list.SetValue("NormalPos", std::vector{kSaved.Left(), kSaved.Top(), kSaved.Right(), kSaved.Bottom()});
        return list;
    }

    PropList Save()
    {
        // The native window takes on a new state only while events run, so saving earlier could
        // still read the old one.
        Settle();
        PropList list;
        MainWindow().SaveWindowStateData(list);
        return list;
    }
};

TEST_F(Placement, ComesBackNormalOrMaximizedAndAlwaysInSight)
{
    // Only 3 comes back maximized; the other commands listed end as 1, a normal window in sight.
    // Signed numbers are read as well, but saving writes unsigned ones.
    std::pair<PropList::Value, unsigned> const cases[] = {{1u, 1}, {3u, 3}, {0u, 1}, {3, 3}, {2u, 1}, {6, 1}};
    for (auto const& [command, restored] : cases)
    {
        ASSERT_TRUE(MainWindow().RestoreWindowStateData(Saved(command)));
        EXPECT_EQ(Save(), Saved(restored)) << Save().OutputAsXMLFragment();
        EXPECT_TRUE(appWindow->isVisible());
        EXPECT_EQ(appWindow->isMaximized(), restored == 3);
    }

    // Maximized, but with a normal rectangle slightly smaller than the monitor to fall back on.
    MainWindow().ApplyDefaultWindowState();
    Settle();
    EXPECT_TRUE(appWindow->isMaximized());
    EXPECT_EQ(MainWindow().UI_GetPlacement().normalRect, kMonitor.Deflated(10, 10));
}

TEST_F(Placement, IsRefusedWhenIncompleteOrOfferedToAFloatingWindow)
{
    Build("[A] | [B]");
    PropList const before = Save();
    // The record is complete and valid. It is refused only because the window is a floating one.
    EXPECT_FALSE(WindowOf("B").RestoreWindowStateData(Saved(1u)));

    // A wrong type, two lists that are too short, a rectangle without width, and one whose width
    // overflows: INT_MIN - INT_MAX would wrap round to 1 and pass for a width, so the corners
    // themselves must be compared.
    std::pair<char const*, PropList::Value> const damages[] = {{"ShowCmd", "1"},
                                                               {"MinPos", std::vector{0}},
                                                               {"NormalPos", std::vector{0, 0, 500}},
                                                               {"NormalPos", std::vector{90, 90, 90, 500}},
                                                               {"NormalPos", std::vector{INT_MAX, 0, INT_MIN, 500}}};
    for (auto const& [key, value] : damages)
    {
        PropList list = Saved(1u);
        list.SetValue(key, value);
        EXPECT_FALSE(MainWindow().RestoreWindowStateData(list)) << key;
        // Tests the same key a second time, now missing altogether.
        list.RemoveKey(key);
        EXPECT_FALSE(MainWindow().RestoreWindowStateData(list)) << key;
    }
    // A refused record may not be applied in part, so the placement has to be the same as before.
    EXPECT_EQ(Save(), before);
}

TEST_F(Placement, CanWaitUntilTheWindowIsShown)
{
    MainWindow().SetDelayWindowVisibility(true);
    ASSERT_TRUE(MainWindow().RestoreWindowStateData(Saved(3u)));
    // While the window waits, saving must return the state that was restored, even though the
    // native window is still hidden.
    EXPECT_EQ(Save(), Saved(3u));
    EXPECT_FALSE(appWindow->isVisible());

    // Showing the window applies the waiting state, so it appears maximized at once.
    MainWindow().UI_Show(true);
    Settle();
    EXPECT_TRUE(appWindow->isVisible());
    EXPECT_TRUE(appWindow->isMaximized());
}

} // namespace
} // namespace test
