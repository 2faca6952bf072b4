/*
 * Drives real pointer and key input through a docked workspace and checks where tabs and groups
 * end up. Tests build a layout from a string, press on a tab or grip, move to a zone, edge or free
 * point, and compare the new layout string. In that notation V places its parts side by side, H
 * one above the other, [ ] is a tabbed group, { } a stacked one, | separates windows and - is an
 * empty main window. A press has to be followed by a release, because the fixture checks after
 * every test that no tracker, capture, overlay or interim window is left.
 */
#include "support/Menus.h"
#include "support/docking/DockingTest.h"

#include <kivworkspace/workspace/drag/DropZoneOverlayWindow.h>

#include <random>

namespace {

using namespace test;
using kivui::ui::Cursor;
using kivui::ui::UI_NodeManager;
using testing::ElementsAre;

class TabDrag : public DockingTest
{
protected:
    /// Presses, and pulls the tab or group out of its well.
    void PickUp(PointT<int> const& point)
    {
        // The button stays down afterwards, so the caller must end the drag with a release. The 80
        // pixels are far beyond the 5 that still count as a click.
        mouse.PressAt(point);
        mouse.MoveTo(point + PointT<int>(0, 80));
    }

    void DropAt(PointT<int> const& point)
    {
        // Goes there in a single jump, so the target must be found from this one move.
        mouse.MoveTo(point);
        mouse.Release();
    }

    DropType ShownZone(TopLevelWindow const& window) const
    {
        // A missing overlay and a hidden one both count as kNone. The no-dock key test relies on
        // this when it expects the zones to vanish.
        DropZoneOverlayWindow const* const overlay = window.GetDropZoneOverlay();
        return overlay && overlay->UI_IsShown() ? overlay->GetActiveDropZone() : DropType::kNone;
    }

    // The counter belongs to the shared node manager and also holds beeps from earlier tests, so
    // only the difference from the fixture's start means anything.
    int Beeps() const { return UI_NodeManager::Get().GetBeepCount() - mBeepsBefore; }

    // Also called in mid-test, right after Escape or the removal of a window, to prove that the
    // drag has ended before the button comes up.
    void ExpectNoTraceOfADrag() const
    {
        EXPECT_EQ(workspace->GetTracker(), nullptr);
        EXPECT_FALSE(MainWindow().UI_HasMouseCapture());
        EXPECT_EQ(UI_NodeManager::Get().GetInputCapture(), nullptr);
        for (auto const& window : workspace->GetTopLevelWindows())
        {
            EXPECT_EQ(window->GetDropZoneOverlay(), nullptr);
            EXPECT_FALSE(window->IsInterim());
            EXPECT_EQ(window->UI_GetOpacity(), 1);
        }
    }

    void TearDown() override { ExpectNoTraceOfADrag(); }

private:
    // Initialised when the fixture is constructed, which googletest does anew for each test, and
    // so before the test body can beep.
    int mBeepsBefore = UI_NodeManager::Get().GetBeepCount();
};

TEST_F(TabDrag, EachZoneOfAGroupDocksWhereItShows)
{
    // The two tab zones append B behind the last tab, while the four sides split the target. The
    // root already runs side by side, so left and right add B to it directly, but top and bottom
    // need a new H around B and [C D].
    std::pair<DropType, char const*> const cases[] = {
        {DropType::kTop, "V([A] H([B] [C D]))"},    {DropType::kLeft, "V([A] [B] [C D])"},
        {DropType::kBottom, "V([A] H([C D] [B]))"}, {DropType::kRight, "V([A] [C D] [B])"},
        {DropType::kTabs, "V([A] [C D B])"},        {DropType::kTabWell, "V([A] [C D B])"},
    };
    for (auto const& [zone, expected] : cases)
    {
        // The event check below expects exactly two entries, so no case may see the log of the one
        // before.
        Restart();
        Build("V([A B] [C D])");
        // Kept to show that docking moves the existing panel and does not create another one.
        TestPanel const* const panel = &PanelOf("B");

        PickUp(TabOf("B"));
        mouse.GlideTo(ZoneOf("C", zone));
        EXPECT_EQ(ShownZone(MainWindow()), zone);
        EXPECT_EQ(UI_NodeManager::Get().GetCursor(), Cursor::kDragTab);
        // Hovering over a zone only previews it; the layout changes on release.
        EXPECT_EQ(Arrangement(), "V([A B] [C D])");

        mouse.Release();
        EXPECT_EQ(Arrangement(), expected);
        EXPECT_EQ(FocusedTab(), "B");
        EXPECT_EQ(&PanelOf("B"), panel);
        EXPECT_TRUE(panel->UI_IsVisible());
        EXPECT_THAT(workspace->events, ElementsAre("TabDragBegin B", "TabDragEnd B"));
    }
}

TEST_F(TabDrag, AnEdgeOfTheWindowDocksBesideEverything)
{
    // Top and bottom wrap the old root in a new H. Left and right reuse the root V, which gives
    // V([B] [A] [C]) and not a V nested in a V.
    std::pair<DropType, char const*> const cases[] = {
        {DropType::kTop, "H([B] V([A] [C]))"},
        {DropType::kLeft, "V([B] [A] [C])"},
        {DropType::kBottom, "H(V([A] [C]) [B])"},
        {DropType::kRight, "V([A] [C] [B])"},
    };
    for (auto const& [edge, expected] : cases)
    {
        Restart();
        Build("V([A B] [C])");
        PickUp(TabOf("B"));
        DropAt(EdgeOf(edge));
        EXPECT_EQ(Arrangement(), expected);
    }
}

TEST_F(TabDrag, ATabLandsAtThePositionPointedAtEvenWhenItsOldGroupGoes)
{
    // A is alone in its group, so taking it away removes that group and moves the target under the
    // pointer. A must still get index 1, where C was when it was pointed at, pushing C to 2.
    Build("V([A] [B C D])");
    PickUp(TabOf("A"));
    DropAt(TabOf("C"));
    EXPECT_EQ(Arrangement(), "[B A C D]");
}

TEST_F(TabDrag, ATabSplitsItsOwnGroupButALoneTabIsOfferedNothing)
{
    Build("[A B]");
    PickUp(TabOf("A"));
    // Dropping a tab on the tabs zone of its own group leaves the order alone and does not append
    // it.
    DropAt(ZoneOf("A", DropType::kTabs));
    EXPECT_EQ(Arrangement(), "[A B]");

    PickUp(TabOf("A"));
    DropAt(ZoneOf("A", DropType::kRight));
    EXPECT_EQ(Arrangement(), "V([B] [A])");

    Restart();
    Build("[A]");
    PickUp(TabOf("A"));
    // With a single tab in a single group, a split or an edge dock would end in the same layout,
    // so not even an overlay is created.
    for (PointT<int> const& point : {ZoneOf("A", DropType::kLeft), EdgeOf(DropType::kRight)})
    {
        mouse.MoveTo(point);
        EXPECT_EQ(MainWindow().GetDropZoneOverlay(), nullptr);
    }
    mouse.Release();
    EXPECT_EQ(Arrangement(), "[A]");
}

TEST_F(TabDrag, FivePixelsAreStillAClick)
{
    Build("[A] | [B]");
    TopLevelWindow const* const window = &WindowOf("B");
    RectT<int> const before = RectOf("B");

    // The move (3, 4) is exactly 5 pixels long, as 9 + 16 = 25, and leaves the window where it
    // was. The begin and end events are sent all the same.
    mouse.Drag(TabOf("B"), TabOf("B") + PointT<int>(3, 4));
    EXPECT_EQ(&WindowOf("B"), window);
    EXPECT_EQ(RectOf("B"), before);
    EXPECT_THAT(workspace->events, ElementsAre("TabDragBegin B", "TabDragEnd B"));

    // The move (4, 4) is about 5.7 pixels long and does drag the window. Its larger component is 4
    // as before, so the threshold can't be on the larger axis alone.
    mouse.Drag(TabOf("B"), TabOf("B") + PointT<int>(4, 4));
    EXPECT_NE(RectOf("B"), before);
}

TEST_F(TabDrag, InItsOwnWellATabIsReorderedLiveAndCanStillBePulledOut)
{
    Build("V([A B C] [D])");
    mouse.PressAt(TabOf("A"));
    // The order changes during the move, before any release, and without an overlay. A passes B
    // and C and ends last.
    mouse.GlideTo(TabOf("C"));
    EXPECT_EQ(Arrangement(), "V([B C A] [D])");
    EXPECT_EQ(MainWindow().GetDropZoneOverlay(), nullptr);

    // Leaves the well and comes back in the same drag. B is now the first tab, so pointing at it
    // puts A in front again.
    mouse.GlideTo(ZoneOf("A", DropType::kTabs));
    mouse.GlideTo(TabOf("B"));
    EXPECT_EQ(Arrangement(), "V([A B C] [D])");

    // Leaving the well once more must still work after two reorderings. A release over a zone is a
    // success and makes no beep.
    mouse.GlideTo(ZoneOf("D", DropType::kTabs));
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([B C] [D A])");
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(TabDrag, TheEdgeOfTheWindowWinsOverTheTabsOwnWell)
{
    Build("V([A B] [C])");
    mouse.PressAt(TabOf("B"));
    // Reorders first, so that the drag is in its live mode inside the well when the pointer
    // reaches the edge.
    mouse.GlideTo(TabOf("A"));
    ASSERT_EQ(Arrangement(), "V([B A] [C])");

    // Straight up from the tab, without leaving the well's side.
    mouse.GlideTo({TabOf("B").x, EdgeOf(DropType::kTop).y});
    // The edge zones have an overlay of their own, apart from the one that shows the zones of a
    // group.
    EXPECT_NE(MainWindow().GetEdgeDropZoneOverlay(), nullptr);
    mouse.Release();
    EXPECT_EQ(Arrangement(), "H([B] V([A] [C]))");
}

TEST_F(TabDrag, OneLastMoveIsEnoughForASectionOrAReorderedTab)
{
    Build("V([A B] {C D} [E])");
    mouse.PressAt(TabOf("D"));
    // One jump straight from the press to the target, with no move in between that could have
    // pulled the section out first.
    mouse.MoveTo(ZoneOf("E", DropType::kTabs));
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([A B] {C} [E D])");

    mouse.PressAt(TabOf("A"));
    mouse.GlideTo(TabOf("B"));
    // The same single jump, but after a live reordering to [B A]. A must leave its well and find
    // the new target in one move.
    mouse.MoveTo(ZoneOf("D", DropType::kTabs));
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([B] {C} [E D A])");
}

TEST_F(TabDrag, APenOrAFingerDragsAsTheMouseDoes)
{
    // The first drag turns [A B C] into [B A C], the second takes C from there. Each pointer needs
    // a new layout, as the drags change it.
    for (Pointer* const pointer : {&pen, &finger})
    {
        Restart();
        Build("V([A B C] [D])");
        pointer->Drag(TabOf("A"), TabOf("B"));
        pointer->Drag(TabOf("C"), ZoneOf("D", DropType::kBottom));
        EXPECT_EQ(Arrangement(), "V([B A] H([D] [C]))");
    }
}

TEST_F(TabDrag, ATornOffTabFollowsThePointerAndStaysAFloatingWindow)
{
    Build("V([A B] [C])");
    // A and B share a group, so the size of A's panel is also what B must keep when it is torn
    // off.
    PointT<int> const size = PanelOf("A").UI_GetLocalRect().Size();

    PickUp(TabOf("B"));
    // No zone takes the tab at these points, so the first move creates the window and the second
    // carries it along, with the tab staying under the pointer. The window is interim until the
    // button is released.
    for (PointT<int> const& point : {PointT<int>(300, 300), PointT<int>(200, 450)})
    {
        mouse.MoveTo(point);
        EXPECT_EQ(Arrangement(), "V([A] [C]) | [B]");
        EXPECT_TRUE(WindowOf("B").IsInterim());
        EXPECT_TRUE(TabRectOf("B").Contains(point));
    }
    mouse.Release();
    EXPECT_EQ(PanelOf("B").UI_GetLocalRect().Size(), size);
    EXPECT_EQ(FocusedTab(), "B");
    ExpectNoTraceOfADrag();

    // The drag window lies under the pointer all the way.
    PickUp(TabOf("B"));
    mouse.GlideTo(ZoneOf("C", DropType::kBottom));
    // The search for a target has to look past the dragged window, or that window would hide the
    // zones of the main window beneath it.
    EXPECT_EQ(ShownZone(MainWindow()), DropType::kBottom);
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([A] H([C] [B]))");
    // Docking B again dissolves its window for good, so nothing may be left from which the window
    // could be brought back.
    EXPECT_FALSE(workspace->CanReanimateWindow("B"));
}

TEST_F(TabDrag, AGroupThatRestsAtASnapSizeIsTornOffAtThatSize)
{
    // B rests at its snap width of 200 inside the main window. The torn-off window has to give the
    // panel that width again, within 2 pixels.
    Register("B", {.snapSizes = {{200, 0}}});
    Build("V([A] [B])");
    PickUp(TabOf("B"));
    DropAt({300, 300});
    EXPECT_NEAR(PanelOf("B").UI_GetLocalRect().width, 200, 2);
}

TEST_F(TabDrag, FloatingWindowsAreTargetsUnlessTheyRefuseTabs)
{
    Build("[A B C] | [D] | [E]");
    PickUp(TabOf("A"));
    DropAt(ZoneOf("D", DropType::kRight));
    EXPECT_EQ(Arrangement(), "[B C] | V([D] [A]) | [E]");

    // A window that refuses tabs shows no zone, so B stays in the window it was torn off into,
    // listed last.
    WindowOf("E").SetAcceptsTabs(false);
    PickUp(TabOf("B"));
    DropAt(ZoneOf("E", DropType::kTabs));
    EXPECT_EQ(Arrangement(), "[C] | V([D] [A]) | [E] | [B]");
}

TEST_F(TabDrag, AWholeGroupMovesWithItsFrontTab)
{
    Build("V([A B C] [D])");
    // Brings B to the front, so that the last check can tell whether the group's front tab
    // survives three moves.
    mouse.Click(TabOf("B"));
    // The group object itself moves into the floating window, so pointers to it stay valid there.
    WorkspaceFrame const* const group = &GroupOf("A");

    PickUp(GripOf("A"));
    EXPECT_EQ(UI_NodeManager::Get().GetCursor(), Cursor::kDragGroup);
    DropAt(ZoneOf("D", DropType::kBottom));
    EXPECT_EQ(Arrangement(), "H([D] [A B C])");

    PickUp(GripOf("A"));
    DropAt({1500, 1000});
    EXPECT_EQ(Arrangement(), "[D] | [A B C]");
    EXPECT_EQ(&GroupOf("A"), group);

    PickUp(GripOf("A"));
    // Merging into another group keeps the order of the tabs: A, B and C follow D.
    DropAt(ZoneOf("D", DropType::kTabs));
    EXPECT_EQ(Arrangement(), "[D A B C]");
    EXPECT_EQ(FocusedTab(), "B");
}

TEST_F(TabDrag, TheNoDockKeyTearsOffAndHidesTheZonesWhileItIsHeld)
{
    Build("V([A B] [C])");
    PickUp(TabOf("B"));
    mouse.MoveTo(ZoneOf("C", DropType::kTop));

    // Takes effect at once, without a move of the mouse: B is torn off although the pointer is
    // still over a zone.
    keyboard.Press(Qt::Key_Control);
    EXPECT_EQ(Arrangement(), "V([A] [C]) | [B]");
    EXPECT_EQ(ShownZone(MainWindow()), DropType::kNone);
    // Letting go of the key brings the zone back, again without a move. Pressing it once more
    // before the release leaves B floating.
    keyboard.Release(Qt::Key_Control);
    EXPECT_EQ(ShownZone(MainWindow()), DropType::kTop);

    keyboard.Press(Qt::Key_Control);
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([A] [C]) | [B]");
}

TEST_F(TabDrag, EscapeDropsNothingAndLeavesATornOffTabFloating)
{
    Build("V([A B] [C])");
    PickUp(TabOf("B"));
    mouse.MoveTo(ZoneOf("C", DropType::kTabs));
    // Ends the drag while the button is still down, so the traces are checked before the release,
    // and that release must not drop anything.
    keyboard.Hit(Qt::Key_Escape);
    ExpectNoTraceOfADrag();
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([A B] [C])");
    EXPECT_EQ(Beeps(), 1);

    PickUp(TabOf("B"));
    // Going outside tears B off first. Escape then gives up the drop but does not undo the tearing
    // off.
    mouse.MoveTo(kOutside);
    mouse.MoveTo(ZoneOf("C", DropType::kTabs));
    keyboard.Hit(Qt::Key_Escape);
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([A] [C]) | [B]");
}

TEST_F(TabDrag, AnEmptyMainWindowTakesTheTabAtOnceAndTheDragGoesOn)
{
    // Built without group flags, which the torn-off group must take along: it may not turn into a
    // small stacked one.
    Build("[A]", /*groupFlags=*/{});
    PickUp(TabOf("A"));
    mouse.MoveTo({300, 300});
    EXPECT_EQ(Arrangement(), "- | [A]");

    // An empty main window has no groups to show zones for, so it takes the tab on entry. The
    // button is still down, and moving out again empties the window a second time.
    mouse.MoveTo(kMainRect.Center());
    EXPECT_EQ(Arrangement(), "[A]");
    DropAt({300, 300});
    EXPECT_EQ(Arrangement(), "- | [A]");
    EXPECT_FALSE(GroupOf("A").IsStackedSmall());

    PickUp(GripOf("A"));
    DropAt(kMainRect.Center());
    EXPECT_EQ(Arrangement(), "[A]");
}

TEST_F(TabDrag, ClosedTabsOfAnEmptiedGroupOrWindowCanStillComeBack)
{
    // B is only hidden on closing, so its panel object lives on, whereas E uses the default and
    // has to come back with its saved text.
    Register("B", {.onClose = OnClose::kHide});
    Build("V([A B] [C]) | [D E]");
    intrusive_ptr<TabPanel> const hidden = &PanelOf("B");
    PanelOf("E").text = "saved";
    Close("B");
    Close("E");

    // Taking A empties the group that B was closed in, and taking D empties the window that E was
    // closed in. Both places are gone before the tabs are brought back.
    for (char const* tab : {"A", "D"})
    {
        PickUp(TabOf(tab));
        DropAt(ZoneOf("C", DropType::kTabs));
    }
    EXPECT_EQ(Arrangement(), "[C A D]");

    // B returns to the left of C, where its group used to be, and E gets a window of its own
    // again.
    WorkspaceUtils::ToggleTabState(*workspace, hidden, /*focusFirst=*/false);
    WorkspaceUtils::CreateOrReanimateTab(*workspace, "E");
    EXPECT_EQ(Arrangement(), "V([B] [C A D]) | [E]");
    EXPECT_EQ(&PanelOf("B"), hidden);
    EXPECT_EQ(PanelOf("E").text, "saved");
}

TEST_F(TabDrag, TakingTheLastTabOfAMaximizedGroupShowsTheOthersAgain)
{
    Build("V([A] [B] [C])");
    mouse.Click(TabOf("B"));
    // Maximizes B's group, which hides the frames of A and C.
    mouse.DoubleClick(TabOf("B"));
    ASSERT_FALSE(GroupOf("A").IsFrameShown());

    PickUp(TabOf("B"));
    DropAt(kOutside);
    EXPECT_EQ(Arrangement(), "V([A] [C]) | [B]");
    // The union of both rectangles fills the main window, so A and C are shown again and have also
    // taken over B's room.
    EXPECT_EQ(RectOf("A") | RectOf("C"), kMainRect);
}

TEST_F(TabDrag, ASectionDockedBesideAGroupMakesAStackAndATabDroppedOnAStackASection)
{
    Build("V({A B} [C D])");
    // A section keeps its look when it is docked beside a group and forms a new stack. Conversely,
    // D takes on the look of the stack it is dropped on.
    mouse.Drag(TabOf("B"), ZoneOf("C", DropType::kBottom));
    EXPECT_EQ(Arrangement(), "V({A} H([C D] {B}))");

    PickUp(TabOf("D"));
    DropAt(ZoneOf("A", DropType::kTabs));
    EXPECT_EQ(Arrangement(), "V({A D} H([C] {B}))");
}

TEST_F(TabDrag, TheTopEdgeMakesABorderElementTheTopBarUnlessThereIsOne)
{
    for (char const* type : {"T", "U"})
        Register(type, {.snapSizes = {{0, 30}}, .borderElement = true});
    Build("[A T U]");
    TestPanel const* const bar = &PanelOf("T");

    // The border is free, so T leaves the layout tree and becomes the static element. That is why
    // the layout string no longer lists it.
    PickUp(TabOf("T"));
    DropAt(EdgeOf(DropType::kTop));
    EXPECT_EQ(Arrangement(), "[A U]");
    EXPECT_EQ(MainWindow().GetStaticElement(InsertionType::kTop), bar);
    EXPECT_TRUE(bar->UI_IsVisible());
    EXPECT_EQ(FocusedTab(), "T");
    EXPECT_EQ(workspace->events.back(), "TabDragEnd T");

    // T holds the top border now, so U is docked above the groups like an ordinary tab and T stays
    // in place.
    PickUp(TabOf("U"));
    DropAt(EdgeOf(DropType::kTop));
    EXPECT_EQ(Arrangement(), "H([U] [A])");
    EXPECT_EQ(MainWindow().GetStaticElement(InsertionType::kTop), bar);
}

TEST_F(TabDrag, ABarRippedFromItsBorderTravelsInOneWindowAndDocksElsewhere)
{
    Register("T", {.snapSizes = {{300, 30}}, .borderElement = true, .rippable = true});
    Build("[A]");
    MainWindow().SetStaticElement("T", InsertionType::kTop, /*relayout=*/true);

    // Hits the bar 15 pixels down, half of its registered height of 30. The move then ends at 90,
    // well below it.
    mouse.PressAt(kMainRect.Origin() + PointT<int>(4, 15));
    mouse.MoveTo(kMainRect.Origin() + PointT<int>(40, 90));
    // Compared again after the glide: one window has to carry the bar all the way, not a new one
    // for each move.
    TopLevelWindow const* const window = &WindowOf("T");
    mouse.GlideTo(ZoneOf("A", DropType::kTabs));
    EXPECT_EQ(&WindowOf("T"), window);
    mouse.Release();
    EXPECT_EQ(Arrangement(), "[A T]");
}

TEST_F(TabDrag, TheHostMayCloseTheTargetOrTheDraggedPanelInMidDrag)
{
    Build("[A B] | [C]");
    // Computed in advance, because C can't be asked for its zone once its window is gone.
    PointT<int> const target = ZoneOf("C", DropType::kTabs);
    PickUp(TabOf("B"));
    mouse.MoveTo(target);
    // Removing the target ends the drag immediately. The drop that follows has no drag to finish
    // and leaves B where it was.
    workspace->RemoveWindow(&WindowOf("C"), /*keepData=*/false);
    ExpectNoTraceOfADrag();
    DropAt(target);
    EXPECT_EQ(Arrangement(), "[A B]");

    PickUp(TabOf("B"));
    // Tears B off first, so that closing it takes away the dragged window as well.
    mouse.MoveTo(kOutside);
    Close("B");
    DropAt(ZoneOf("A", DropType::kLeft));
    EXPECT_EQ(Arrangement(), "[A]");
}

TEST_F(TabDrag, AHookThatRaisesAtTheEndLosesNeitherTheDropNorTheProcess)
{
    Build("V([A B] [C])");
    std::vector<std::string> errors;
    // Collects what the framework reports, which shows that the exception was caught on its way
    // out and not lost.
    UI_NodeManager::Get().SetErrorHandler([&](std::string const& text) { errors.push_back(text); });

    PickUp(TabOf("B"));
    // Set only after the drag has begun, so the begin event doesn't throw and just the end event
    // is reported.
    workspace->onEvent = [](std::string const& event) { throw std::runtime_error(event); };
    DropAt(ZoneOf("C", DropType::kTabs));
    EXPECT_EQ(Arrangement(), "V([A] [C B])");
    EXPECT_THAT(errors, ElementsAre("TabDragEnd B"));
    // Without this the hook would also throw on events sent while the workspace is taken down.
    workspace->onEvent = nullptr;
}

TEST_F(TabDrag, TheOverlayTintsWhatItCoversAndLeavesNothingBehind)
{
    Build("V([A B] [C])");
    // Zones are given in screen coordinates but the picture starts at the window's own corner,
    // hence the subtraction.
    auto const colorAt = [&](PointT<int> const& global) {
        PointT<int> const local = global - kMainRect.Origin();
        return Picture(MainWindow()).pixelColor(local.x, local.y);
    };
    PointT<int> const active = ZoneOf("C", DropType::kLeft);
    PointT<int> const other = ZoneOf("C", DropType::kTabs);
    QColor const plain = colorAt(other);

    PickUp(TabOf("B"));
    mouse.MoveTo(other);
    mouse.MoveTo(active);
    // Both tints cover with 15 percent. The inactive zone adds full red, the active one no red and
    // 0.6 blue: a plain red of 0.5 becomes 0.575 and 0.425.
    EXPECT_NEAR(colorAt(other).redF(), plain.redF() * 0.85 + 0.15, 0.01);
    EXPECT_NEAR(colorAt(active).redF(), plain.redF() * 0.85, 0.01);
    EXPECT_NEAR(colorAt(active).blueF(), plain.blueF() * 0.85 + 0.6 * 0.15, 0.01);

    DropAt(TabOf("A"));
    EXPECT_EQ(colorAt(other), plain);
}

TEST_F(TabDrag, AimlessDraggingNeverLosesAPanel)
{
    Build("V([A B] H({C D} [E])) | [F G]");
    std::string const types = "ABCDEFG";
    MenuChoice const dismissMenus;
    // The fixed seed lets a failing round be repeated. Plain remainders serve as the distribution,
    // so below(7) yields 0 to 6.
    std::mt19937 random(7);
    auto const below = [&](int limit) { return static_cast<int>(random() % limit); };

    for (int round = 0; round < 150 && !HasFailure(); ++round)
    {
        // Names the layout before the round, from which a failure can be set up by hand.
        SCOPED_TRACE("after " + Arrangement());
        std::string const tab(1, types[below(7)]);
        // One round in four drags the whole group by its grip.
        mouse.PressAt(below(4) == 0 ? GripOf(tab) : TabOf(tab));
        // Counts down to 0 inclusive, so there are one to four moves.
        for (int move = below(4); move >= 0; --move)
        {
            std::string const other(1, types[below(7)]);
            // Looked up again for each move, since the move before may have changed the layout.
            // The sums give 1 to 6 for the zones and 1 to 4 for the edges.
            PointT<int> const places[] = {ZoneOf(other, DropType(1 + below(6))),
                                          ZoneOf(other, DropType(1 + below(6))),
                                          TabOf(other),
                                          EdgeOf(DropType(1 + below(4))),
                                          {below(2000), below(1100)}};
            mouse.GlideTo(places[below(5)], 1 + below(2));
            // One move in ten is followed by a key. Escape may end the drag early, and the
            // remaining moves then run with the button down but no drag.
            if (below(10) == 0)
                keyboard.Hit(below(2) ? Qt::Key_Control : Qt::Key_Escape);
        }
        mouse.Release();

        ExpectNoTraceOfADrag();
        std::string const after = Arrangement();
        // A count of 0 is a lost panel, 2 a duplicated one.
        for (char const type : types)
            EXPECT_EQ(std::ranges::count(after, type), 1) << type << " in " << after;
    }
}

} // namespace
