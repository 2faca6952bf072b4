/*
 * Drives the bars at a window's top and bottom edge with the mouse, the context menu and direct
 * calls. The fixture puts the groups A and B side by side and the panel T in a bar above them. The
 * tests mostly read the bar's state from the height it takes from the groups: 34 expanded, 14
 * minimized and 0 without a bar. The later ones tear a panel off, dock it again, and save and
 * restore the workspace.
 */
#include "support/Menus.h"
#include "support/docking/DockingTest.h"

#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>
#include <kivworkspace/panels/WorkspaceBorderPanel.h>

#include <kivui/controls/tabwell/UI_TablessDragger.h>
#include <kivui/skins/core/SkinManager.h>
#include <kivui/themes/Theme.h>
#include <quelm/qt/PainterQuelm.h>

namespace test {
namespace {

using kivui::MakeRef;
using kivui::ui::UI_NodeManager;
using testing::ElementsAre;

constexpr int kPanelHeight = 30;
// The 4 are the strip below the panel that holds the resize handle.
constexpr int kExpandedHeight = kPanelHeight + 4;
// The height of the whole bar; when minimized, the handle covers it and adds nothing.
constexpr int kMinimizedHeight = 14;

class BorderBar : public DockingTest
{
protected:
    // Both types are registered but only T gets a bar; tests that need a second one add U
    // themselves. Settle comes last so that a test starts with the layout done.
    BorderBar()
    {
        for (char const* tabType : {"T", "U"})
            Register(tabType,
                     {.snapSizes = {{400, kPanelHeight}}, .borderElement = true, .rippable = true, .resizeable = true});
        Build("V([A] [B])");
        MainWindow().SetStaticElement("T", InsertionType::kTop, /*relayout=*/true);
        Settle();
    }

    // Throws when there is no panel on that side, or when its frame is of another type, so that a
    // test ends with an error and does not go on with a bad reference.
    TablessWorkspaceFrame& Bar(InsertionType side = InsertionType::kTop) const
    {
        TabPanel const* const panel = MainWindow().GetStaticElement(side);
        if (!panel)
            throw std::logic_error("No bar on that side");
        return dynamic_cast<TablessWorkspaceFrame&>(*panel->GetFrame());
    }

    /// What the top border takes from the groups.
    int TopHeight() const { return RectOf("A").y - kMainRect.y; }

    std::vector<std::string> Choose(PointT<int> const& point, std::string const& item)
    {
        // Must exist before the click, as it answers the menu that the click opens. If no menu
        // opens, the list of items stays empty.
        MenuChoice const choice(item);
        mouse.Click(point, Qt::RightButton);
        return choice.Items();
    }
};

TEST_F(BorderBar, ThePanelLiesBetweenGripperAndHandleAndFollowsTheScale)
{
    // The gripper takes 8 at the left; the handle lies below the panel and so does not count in
    // its height.
    EXPECT_EQ(Bar().GetTab()->UI_GetGlobalRect(),
              RectT(kMainRect.x + 8, kMainRect.y, kMainRect.width - 8, kPanelHeight));
    EXPECT_EQ(TopHeight(), kExpandedHeight);

    // At scale 2 the panel is 60 tall, and the groups must start right where the grown bar ends.
    UI_NodeManager::Get().SetScaleFactor(2);
    EXPECT_EQ(Bar().GetTab()->UI_GetGlobalRect().height, 2 * kPanelHeight);
    EXPECT_EQ(RectOf("A").y, Bar().UI_GetGlobalRect().Bottom());
}

TEST_F(BorderBar, APanelThatIsNoBorderElementFillsItsBarAndStaysAsItIs)
{
    Register("P", {.snapSizes = {{0, 22}}});
    MainWindow().SetStaticElement("P", InsertionType::kBottom, /*relayout=*/true);
    TablessWorkspaceFrame& bar = Bar(InsertionType::kBottom);

    // Without borderElement the bar can be neither minimized nor given a menu, and the panel has
    // the full width, with no room left for a gripper. Its height is the snap size, 22.
    bar.SetIsMinimized(true);
    EXPECT_THAT(Choose(CenterOf(bar), {}), ElementsAre());
    EXPECT_EQ(bar.GetTab()->UI_GetGlobalRect(), RectT(kMainRect.x, kMainRect.Bottom() - 22, kMainRect.width, 22));
}

TEST_F(BorderBar, TheHandleMinimizesAndExpands)
{
    PointT<int> const handle = CenterOf(*Bar().GetResizeHandle());
    mouse.PressAt(handle);
    // The whole sequence is one press. Moving up by 2 is too little to minimize, moving up by 4 is
    // enough, and going back down expands the bar before the button is let go.
    mouse.MoveTo(handle - PointT(0, 2));
    EXPECT_EQ(TopHeight(), kExpandedHeight);
    mouse.MoveTo(handle - PointT(0, 4));
    EXPECT_EQ(TopHeight(), kMinimizedHeight);
    EXPECT_FALSE(Bar().GetTab()->UI_IsVisible());
    mouse.GlideTo(handle + PointT(0, 20));
    EXPECT_EQ(TopHeight(), kExpandedHeight);
    mouse.GlideTo(handle - PointT(0, 20));
    mouse.Release();
    EXPECT_EQ(TopHeight(), kMinimizedHeight);

    // A minimized bar expands on a plain click, without a drag.
    mouse.Click(CenterOf(Bar()));
    EXPECT_EQ(TopHeight(), kExpandedHeight);
    EXPECT_TRUE(Bar().GetTab()->UI_IsVisible());
}

TEST_F(BorderBar, MinimizedItKeepsItsGripperAsTallAsTheBarUnderTheHandle)
{
    // Rectangles relative to the bar, so that they can be compared with fixed numbers wherever the
    // bar lies in its window.
    auto const inBar = [](kivui::ui::UI_Node const& child) { return child.UI_GetLocalRect(/*inParent=*/true); };
    Bar().SetIsMinimized(true);
    int const width = Bar().UI_GetLocalRect().width;
    EXPECT_EQ(inBar(*Bar().GetGripper()), RectT(0, 0, 8, kMinimizedHeight));
    // The handle starts at the bar's top left corner and spans it, so it also lies over the
    // gripper.
    EXPECT_EQ(inBar(*Bar().GetResizeHandle()), RectT(0, 0, width, kMinimizedHeight));
    EXPECT_FALSE(Bar().GetTab()->UI_IsVisible());

    Bar().SetIsMinimized(false);
    EXPECT_EQ(inBar(*Bar().GetGripper()), RectT(0, 0, 8, kPanelHeight));
    // Expanded, the handle goes back to the strip of 4 below the panel, starting at 30.
    EXPECT_EQ(inBar(*Bar().GetResizeHandle()), RectT(0, kPanelHeight, width, kExpandedHeight - kPanelHeight));
    EXPECT_EQ(inBar(*Bar().GetTab()), RectT(8, 0, width - 8, kPanelHeight));
}

TEST_F(BorderBar, AMinimizedBarsHandleLightsUpInTheColourOfItsSkinSet)
{
    using kivui::ui::ThemeColor;
    std::pair<char const*, ThemeColor> const hotColors[] = {{"V4", ThemeColor::kV4StackedPanel},
                                                            {"V5", ThemeColor::kV5StackedPanel}};
    Bar().SetIsMinimized(true);
    // The pointer may still rest where the handle is, from an earlier test.
    mouse.MoveTo(CenterOf(GroupOf("A")));
    for (auto const& [set, color] : hotColors)
    {
        kivui::skins::core::SkinManager::SetDefaultSet(set);
        mouse.MoveTo(CenterOf(*Bar().GetResizeHandle()));
        EXPECT_EQ(Picture(*Bar().GetResizeHandle()).pixelColor(1, 1), quelm::qt::ToQColor(kivui::ui::GetColor(color)))
            << set;
        EXPECT_EQ(UI_NodeManager::Get().GetCursor(), kivui::ui::Cursor::kPointingHand) << "a click expands it";
        // Leaves the handle again, so that the next skin set also sees the pointer enter.
        mouse.MoveTo(CenterOf(GroupOf("A")));
    }
}

TEST_F(BorderBar, ADoubleClickOrTheMenuMinimizesAndTheMenuExpandsAndCloses)
{
    // Stays valid for the later "Minimize", since the expanded gripper is back in the same place.
    PointT<int> const gripper = CenterOf(*Bar().GetGripper());
    mouse.DoubleClick(gripper);
    EXPECT_EQ(TopHeight(), kMinimizedHeight);

    // Minimized, the middle of the bar belongs to the handle and so brings up the bar's menu;
    // after "Expand" the same point is over the panel.
    EXPECT_THAT(Choose(CenterOf(Bar()), "Expand"), ElementsAre("Expand", "-", "Close Panel", "Undock Panel"));
    EXPECT_THAT(Choose(CenterOf(Bar()), {}), ElementsAre()) << "over the panel, the click is the panel's";
    Choose(gripper, "Minimize");
    EXPECT_EQ(TopHeight(), kMinimizedHeight);

    Choose(CenterOf(Bar()), "Close Panel");
    EXPECT_EQ(TopHeight(), 0);
}

TEST_F(BorderBar, ABarThatGoesWhileItsHandleIsHeldEndsQuietly)
{
    mouse.PressAt(CenterOf(*Bar().GetResizeHandle()));
    // The bar goes in the middle of the press, so the move and the release that follow have no
    // handle to go to, and the input capture must not be left behind.
    MainWindow().RemoveStaticElement(InsertionType::kTop, /*relayout=*/true);
    mouse.GlideTo(mouse.Position() - PointT(0, 20));
    mouse.Release();
    EXPECT_EQ(UI_NodeManager::Get().GetInputCapture(), nullptr);
}

TEST_F(BorderBar, TheGripperTearsThePanelOffAndTheTopEdgeTakesItBack)
{
    // Kept to show at the end that the very same panel comes back, and not a new one of the same
    // type.
    TabPanel const* const panel = Bar().GetTab();
    mouse.Drag(CenterOf(*Bar().GetGripper()), kOutside);
    EXPECT_EQ(Arrangement(), "V([A] [B]) | [T]");
    EXPECT_EQ(TopHeight(), 0);
    EXPECT_FALSE(WindowOf("T").IsInterim());
    EXPECT_TRUE(RectOf("T").Contains(kOutside));

    // Drops the events of the first drag, so that the "TabDragEnd T" found below must come from
    // the second.
    workspace->events.clear();
    mouse.Drag(TabOf("T"), EdgeOf(DropType::kTop));
    EXPECT_EQ(Arrangement(), "V([A] [B])");
    EXPECT_EQ(Bar().GetTab(), panel);
    EXPECT_EQ(TopHeight(), kExpandedHeight);
    EXPECT_EQ(FocusedTab(), "T");
    EXPECT_THAT(workspace->events, testing::Contains("TabDragEnd T"));
}

TEST_F(BorderBar, ATornOffBarThatJoinedAGroupAtTheTopGoesBackByTheTopEdge)
{
    TabPanel const* const panel = Bar().GetTab();
    mouse.Drag(CenterOf(*Bar().GetGripper()), kOutside);
    mouse.Drag(TabOf("T"), ZoneOf("A", DropType::kTabWell));
    ASSERT_EQ(Arrangement(), "V([A T] [B])");

    // One press leads along the tabs first and then up to the window's edge. T's position is read
    // anew for the last step, as passing over A's tab may have moved it.
    mouse.PressAt(TabOf("T"));
    mouse.GlideTo(TabOf("A"));
    mouse.GlideTo({TabOf("T").x, EdgeOf(DropType::kTop).y});
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([A] [B])");
    EXPECT_EQ(Bar().GetTab(), panel);
    EXPECT_EQ(TopHeight(), kExpandedHeight);
}

TEST_F(BorderBar, ATornOffBarComesBackFromAFileAsAWindowThatTheTopEdgeStillTakes)
{
    mouse.Drag(CenterOf(*Bar().GetGripper()), kOutside);
    ASSERT_EQ(Arrangement(), "V([A] [B]) | [T]");

    SaveAndRestoreInANewRun();
    EXPECT_EQ(Arrangement(), "V([A] [B]) | [T]");
    EXPECT_EQ(TopHeight(), 0);

    mouse.Drag(TabOf("T"), EdgeOf(DropType::kTop));
    EXPECT_EQ(Arrangement(), "V([A] [B])");
    // The type is compared here and not the pointer, because the panel after a restore is another
    // object.
    EXPECT_EQ(Bar().GetTab()->GetTabType(), "T");
    EXPECT_EQ(TopHeight(), kExpandedHeight);
}

TEST_F(BorderBar, UndockingTakesThisBarAndNoOtherAndLeavesAnOrdinaryWindow)
{
    MainWindow().SetStaticElement("U", InsertionType::kBottom, /*relayout=*/true);
    TablessWorkspaceFrame& bar = Bar(InsertionType::kBottom);
    bar.SetIsMinimized(true);
    // Read before the undocking, after which the bar is gone.
    int const barTop = bar.UI_GetGlobalRect().y;

    Choose(CenterOf(bar), "Undock Panel");
    EXPECT_EQ(Arrangement(), "V([A] [B]) | [U]");
    EXPECT_TRUE(MainWindow().HasStaticElement(InsertionType::kTop));
    EXPECT_FALSE(MainWindow().HasStaticElement(InsertionType::kBottom));
    EXPECT_FALSE(WindowOf("U").IsInterim());
    // The panel was hidden by the minimized bar and has to be shown again in its window.
    EXPECT_TRUE(PanelOf("U").UI_IsVisible());
    EXPECT_NEAR(RectOf("U").y, barTop, 30);
    // Undocking by menu must not leave a drag running.
    EXPECT_EQ(workspace->GetTracker(), nullptr);
}

TEST_F(BorderBar, ABarKeepsItsZonesInItsWindowsCoordinates)
{
    MainWindow().SetStaticElement("U", InsertionType::kBottom, /*relayout=*/true);
    TablessWorkspaceFrame const& bar = Bar(InsertionType::kBottom);
    RectT<int> const inWindow = bar.UI_GetLocalRect(/*inParent=*/true);
    // If the bar were at the top of its window, its own coordinates and the window's would have
    // the same y, and the checks below could not tell them apart.
    ASSERT_GT(inWindow.y, 0);

    EXPECT_EQ(bar.GetTabContentRect(), inWindow);
    // Measured from the bar's edges, the frame is 1 in at the left, right and bottom and 2 in at
    // the top, which is why the height shrinks by 3.
    EXPECT_EQ(bar.GetFrameRect(), RectT(inWindow.x + 1, inWindow.y + 2, inWindow.width - 2, inWindow.height - 3))
        << "a border on three sides, half a bar towards the groups";
    // Unlike the two rectangles above, this one is relative to the bar itself.
    EXPECT_EQ(bar.GetTabPanelRect(), bar.GetFrameRect() - inWindow.Origin());
}

TEST_F(BorderBar, ASecondElementReplacesTheFirstButADroppedOneDocksAsAGroup)
{
    // A weak reference, so that it turns empty when the replaced panel is destroyed.
    kivui::WeakRef<TabPanel> const first = Bar().GetTab();
    MainWindow().SetStaticElement("U", InsertionType::kTop, /*relayout=*/true);
    EXPECT_FALSE(first);

    GroupOf("B").AddTab("T", /*focus=*/true);
    // T could be a bar, but the top already has U. A drop does not push U out, so T becomes a
    // group above the others.
    mouse.Drag(TabOf("T"), EdgeOf(DropType::kTop));
    EXPECT_EQ(Arrangement(), "H([T] V([A] [B]))");
    EXPECT_EQ(Bar().GetTab()->GetTabType(), "U");
}

TEST_F(BorderBar, BarsAndTheTopOnesMinimizedStateSurviveSaveAndRestore)
{
    MainWindow().SetStaticElement("U", InsertionType::kBottom, /*relayout=*/true);
    Bar().SetIsMinimized(true);

    SaveAndRestoreInANewRun();

    EXPECT_EQ(TopHeight(), kMinimizedHeight);
    // The room between the groups and the window's lower edge is the bottom bar, which comes back
    // expanded while the top one comes back minimized.
    EXPECT_EQ(kMainRect.Bottom() - RectOf("A").Bottom(), kExpandedHeight);
    mouse.Click(CenterOf(Bar()));
    EXPECT_TRUE(Bar().GetTab()->UI_IsVisible());
}

TEST_F(BorderBar, ABorderPanelIsAsLargeAsItsChild)
{
    auto panel = MakeRef<kivworkspace::sharedui::WorkspaceBorderPanel>(workspace.get(), &GroupOf("A"),
                                                                       /*wantsFocus=*/true, "Status", u"Status");
    auto const content = MakeRef<kivui::ui::UI_SubView>();
    // The child ends at 0.5 + 10 = 10.5, and the panel rounds up to 11 so as not to cut it off.
    content->UI_SetLocalRectF({0.5f, 0.5f, 10, 10});
    panel->ChildPushBack(content);
    MainWindow().SetStaticElement(panel, InsertionType::kBottom, /*relayout=*/true);
    EXPECT_EQ(panel->UI_GetGlobalRect().height, 11);

    content->UI_SetLocalRect({0, 0, 10, 24});
    // The height follows both changes: 24 * 1.5 = 36.
    UI_NodeManager::Get().SetScaleFactor(1.5f);
    EXPECT_EQ(panel->UI_GetGlobalRect().height, 36);

    // The click leaves the focus with A, although the panel was made with wantsFocus.
    mouse.Click(CenterOf(*panel));
    EXPECT_EQ(FocusedTab(), "A");
    panel->UI_Show(false);
    EXPECT_FALSE(panel->GetFrame()->IsFrameShown());

    MainWindow().RemoveStaticElement(InsertionType::kBottom, /*relayout=*/true);
    panel.reset();
    // The child lives on after the bar is removed and the test's reference to the panel is
    // dropped, so a new size must no longer be passed to that panel.
    content->UI_SetLocalRect({0, 0, 10, 50});
}

TEST_F(BorderBar, AMinimizedBorderPanelLeavesItsHandleToExpandItBy)
{
    // A border panel that says it is resizeable, which the handle depends on here.
    struct FoldingPanel : kivworkspace::sharedui::WorkspaceBorderPanel
    {
        using WorkspaceBorderPanel::WorkspaceBorderPanel;
        bool IsResizeable() const override { return true; }
    };
    auto const panel =
        MakeRef<FoldingPanel>(workspace.get(), &GroupOf("A"), /*wantsFocus=*/false, "Folding", u"Folding");
    // Set by hand, as this panel does not come from a registered type; with the handle's 4 it
    // gives the usual expanded height.
    panel->SetSnapSize({400, kPanelHeight});
    MainWindow().SetStaticElement(panel, InsertionType::kTop, /*relayout=*/true);

    Bar().SetIsMinimized(true);
    // The handle has to stay visible while the panel is hidden, or there would be nothing to click
    // to get the panel back.
    ASSERT_TRUE(Bar().GetResizeHandle()->UI_IsVisible());
    mouse.Click(CenterOf(*Bar().GetResizeHandle()));
    EXPECT_TRUE(panel->UI_IsVisible());
    EXPECT_EQ(TopHeight(), kExpandedHeight);
}

} // namespace
} // namespace test
