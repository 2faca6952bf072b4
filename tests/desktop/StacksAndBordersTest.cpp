/*
 * Plays a user's mouse against a stack of foldable sections and a bar in the window's top border,
 * then checks the layout. The fixture looks the frames up afresh at each call, since the drags
 * move panels between groups and windows. Steps build on one another: a section's index is
 * whatever the preceding drag left. Layouts are compared as text, with braces around a stack and
 * square brackets around an ordinary tab group.
 */
#include "desktop/WorkbenchTest.h"

#include <workbench/Application.h>

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>
#include <kivworkspace/panelgroups/stacked/FrameChild.h>
#include <kivworkspace/panelgroups/stacked/StackedViews.h>

#include <kivui/controls/UI_ScrollBar.h>
#include <kivui/controls/tabwell/UI_TablessDragger.h>

namespace test {
namespace {

using testing::HasSubstr;

/// The sample host's first workspace has the stack {Palette Brush History}.
class StacksAndBorders : public WorkbenchTest
{
protected:
    StackedWorkspaceFrame& Stack() const { return dynamic_cast<StackedWorkspaceFrame&>(GroupOf("Palette")); }

    // Needs an element in the top border, so call it while the bar is docked there and not after
    // it was torn off.
    TablessWorkspaceFrame& TopBar() const
    {
        return dynamic_cast<TablessWorkspaceFrame&>(*MainWindow().GetStaticElement(InsertionType::kTop)->GetFrame());
    }
};

TEST_F(StacksAndBorders, ASectionIsFoldedReorderedAndDraggedOutToDock)
{
    mouse.Click(TabOf("Brush"));
    EXPECT_FALSE(Stack().GetStackedTabIsOpen(1));
    Screenshot("stack-folded");

    // Brush is folded now, so a pull of 45 down takes Palette past one closed header and makes it
    // second, not third.
    PointT<int> const header = TabOf("Palette");
    mouse.PressAt(header);
    mouse.GlideTo(header + PointT(0, 45));
    Screenshot("stack-reordering");
    mouse.Release();
    EXPECT_THAT(Arrangement(), HasSubstr("{Brush Palette History}"));
    EXPECT_TRUE(Stack().GetStackedTabIsOpen(1));

    mouse.PressAt(TabOf("History"));
    // The first leg keeps the header's height, so the pointer leaves the stack sideways instead of
    // reordering it on the way.
    mouse.GlideTo({RectOf("Sketch").Center().x, TabOf("History").y});
    mouse.GlideTo(ZoneOf("Files", DropType::kTabs));
    mouse.Release();
    EXPECT_THAT(Arrangement(), HasSubstr("[Files History]"));

    mouse.PressAt(TabOf("Notes"));
    mouse.GlideTo(ZoneOf("Palette", DropType::kTabs));
    Screenshot("stack-drop-zones");
    mouse.Release();
    EXPECT_THAT(Arrangement(), HasSubstr("{Brush Palette Notes}"));
}

TEST_F(StacksAndBorders, ASectionIsResizedAndTheStackScrollsByWheelAndBar)
{
    unsigned int const height = Stack().GetStackedTabClientHeight(1);
    PointT<int> const gripper = CenterOf(*Stack().GetFrameChildContainer()->GetFrameChild(1)->GetGripper());
    mouse.Drag(gripper, gripper + PointT(0, 300));
    // The section gains the whole 300, which leaves the stack something to scroll in the next
    // steps.
    EXPECT_EQ(Stack().GetStackedTabClientHeight(1), height + 300);

    // The palette is a Qt widget with no use for the wheel.
    mouse.Wheel(CenterOf(*Stack().GetTabPanel(0)), -1);
    // Positions run from 0 at the top to negative values further down.
    EXPECT_LT(Stack().GetScrollPosition(), 0);
    Screenshot("stack-scrolled");

    kivui::controls::UI_ScrollBar const& bar = *Stack().GetScrollBar();
    PointT<int> const thumb = ToIntPoint(bar.UI_LocalToGlobalF(bar.GetThumbRect()).Center());
    mouse.Drag(thumb, thumb - PointT(0, 200));
    EXPECT_EQ(Stack().GetScrollPosition(), 0);

    ChooseFromTabMenu("Palette", {"Panel Group Settings", "Solo Panels in Stack"});
    ChooseFromTabMenu("Brush", {"Panel Group Settings", "Small Tabs"});
    EXPECT_FALSE(Stack().GetStackedTabIsOpen(0));
    EXPECT_TRUE(Stack().GetStackedTabIsOpen(1));
    Screenshot("stack-solo-large");
}

TEST_F(StacksAndBorders, ABarIsMinimizedExpandedTornOffAndDockedBack)
{
    // Registered first, because the bar is then asked for by its name.
    application->GetWorkspace().RegisterTabCreator(new TestCreator(
        "Bar", {.snapSizes = {{400, 36}}, .borderElement = true, .rippable = true, .resizeable = true}));
    MainWindow().SetStaticElement("Bar", InsertionType::kTop, /*relayout=*/true);
    SettleDesktop();

    PointT<int> const handle = CenterOf(*TopBar().GetResizeHandle());
    // The bar's snap size is 36 high, so pulling the handle up by 24 leaves 12, at which it is
    // expected to minimize.
    mouse.Drag(handle, handle - PointT(0, 24));
    EXPECT_TRUE(TopBar().GetIsMinimized());
    mouse.MoveTo(CenterOf(TopBar()));
    Screenshot("bar-minimized");
    mouse.Click(CenterOf(TopBar()));
    EXPECT_FALSE(TopBar().GetIsMinimized());
    Screenshot("bar-expanded");

    mouse.PressAt(CenterOf(*TopBar().GetGripper()));
    mouse.GlideTo(RectOf("Sketch").Center());
    Screenshot("bar-tearing-off");
    mouse.GlideTo(Outside());
    mouse.Release();
    // Fatal, since the remaining steps look for Bar in a window of its own.
    ASSERT_FALSE(MainWindow().HasStaticElement(InsertionType::kTop));
    EXPECT_FALSE(WindowOf("Bar").IsInterim());
    EXPECT_TRUE(RectOf("Bar").Contains(Outside()));

    mouse.Drag(TabOf("Bar"), EdgeOf(DropType::kTop));
    ASSERT_TRUE(MainWindow().HasStaticElement(InsertionType::kTop));
    // The window that held the torn-off bar has to go once the bar is docked.
    EXPECT_EQ(application->GetWorkspace().GetTopLevelWindows().size(), 1u);
}

} // namespace
} // namespace test
