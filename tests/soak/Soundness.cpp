/*
 * Checks a workspace's windows, layout trees, groups and widgets against one another and reports
 * mismatches as GoogleTest failures. ExpectSoundWindows goes from each top-level window down to
 * its tree, its tiling, its groups with their panels and its border bars, and looks at the focus
 * last. ExpectAtRest does not repeat those checks; it adds conditions that a drag in progress may
 * break. An ASSERT ends just the function it stands in, so a broken group does not stop the walk
 * over the others.
 */
#include "soak/Soundness.h"

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivui/controls/UI_ScrollBar.h>
#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/qt/Bridge.h>
#include <kivui/ui/Captures.h>
#include <kivui/ui/Casts.h>
#include <kivui/utility/MonitorInfo.h>

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

namespace test::soak {

namespace {

using kivui::qt::GetWidget;
using kivui::ui::GetChildrenOfType;

void ExpectWholeTree(TopLevelWindow const& window)
{
    LayoutManager const& layout = *window.GetLayoutManager();
    ForEachElement<Splitter>(layout.GetRootSplitter(), [](Splitter const& splitter) {
        // A side may be empty, but a child that is there has to point back to this splitter, so a
        // move that updated one direction of the link fails here.
        for (Side const side : kBothSides)
            EXPECT_TRUE(!splitter.GetChild(side) || splitter.GetChild(side)->GetParent() == &splitter);
        EXPECT_TRUE(splitter.GetPlacement() >= 0 && splitter.GetPlacement() <= 1) << splitter.GetPlacement();
    });

    std::vector<FrameDataProxy*> placeholders;
    layout.GetAllFrameDataProxies(placeholders);
    // The order is free but repeats count: {a, a, b} does not match {a, b, b}.
    EXPECT_TRUE(std::ranges::is_permutation(placeholders, layout.GetReanimatableFrames()));
    for (auto const& group : window.GetHiddenFrames())
        EXPECT_TRUE(layout.FindFrameForReanimation(group->GetLMFrame())) << "A hidden group has no way back";
}

void ExpectTiled(TopLevelWindow const& window)
{
    RectT<int> const area = window.UI_GetLocalRect();
    int barsHeight = 0;
    for (auto const& bar : GetChildrenOfType<TablessWorkspaceFrame>(window))
        barsHeight += bar->GetMinimumSize().y;
    // Bars keep their thickness in a window that has no room for them.
    if (barsHeight > area.height)
        return;

    std::vector<RectT<int>> tiles;
    // Tiles that do not overlap and stay inside the window fill it exactly when their areas add up
    // to its own. In a window of 100 by 50, groups of 60 by 50 and 40 by 50 cover 3000 + 2000 =
    // 5000; a gap makes the sum smaller.
    int covered = 0;
    for (auto const& group : GetChildrenOfType<WorkspaceFrameBase>(window))
    {
        if (!group->IsFrameShown())
            continue;

        RectT<int> const rect = group->UI_GetLocalRect(/*inParent=*/true);
        EXPECT_TRUE(rect.width >= 0 && rect.height >= 0) << rect;
        for (RectT<int> const& tile : tiles)
            EXPECT_FALSE(rect.Overlaps(tile)) << rect << " lies over " << tile;
        if (rect.IsEmpty())
            continue;

        EXPECT_EQ(rect & area, rect) << "A group reaches out of its window";
        tiles.push_back(rect);
        covered += rect.width * rect.height;
    }
    // A window without groups has nothing to fill it, and ExpectSoundWindows accepts that for the
    // main window.
    EXPECT_TRUE(window.GetFrameCount() == 0 || covered == area.width * area.height)
        << testing::PrintToString(tiles) << " leave a gap in " << area;
}

void ExpectWidgetFollows(TabPanel const& panel, TopLevelWindow const& window)
{
    QWidget const& widget = *GetWidget(panel);
    // mapTo() below needs an ancestor of the widget, so a widget in the wrong window ends the
    // check here.
    ASSERT_TRUE(GetWidget(window)->isAncestorOf(&widget));
    bool shown = true;
    // isVisible() also depends on a widget's ancestors, so the nodes above the panel count too.
    // The window itself is left out, as ExpectSoundWindows checks it.
    for (kivui::ui::UI_Node const* node = &panel; node && node != &window; node = node->UI_GetParentNode())
        shown = shown && node->UI_IsShown();
    EXPECT_EQ(widget.isVisible(), shown) << panel.GetTabType();

    RectT<int> const rect = window.UI_GlobalToLocal(panel.UI_GetGlobalRect());
    QPoint const origin = widget.mapTo(GetWidget(window), QPoint());
    if (widget.isVisible() && !rect.IsEmpty())
    {
        EXPECT_EQ(RectT(origin.x(), origin.y(), widget.width(), widget.height()), rect);
    }
}

void ExpectSoundTabs(WorkspaceFrame const& group)
{
    EXPECT_EQ(static_cast<unsigned>(group.GetTabWell()->GetTabCount()), group.GetTabCount());
    for (auto const& panel : group.GetTabPanels())
        EXPECT_EQ(panel->UI_IsShown(), panel == group.GetFrontTabPanel()) << panel->GetTabType();

    RectT<int> const room = group.GetTabPanelRect();
    if (group.IsFrameShown() && !room.IsEmpty())
    {
        EXPECT_EQ(group.GetFrontTabPanel()->UI_GetGlobalRect(), group.UI_LocalToGlobal(room));
    }
}

void ExpectSoundSections(StackedWorkspaceFrame const& stack)
{
    int openCount = 0;
    for (unsigned i = 0; i < stack.GetTabCount(); ++i)
        openCount += stack.GetStackedTabIsOpen(i);
    EXPECT_TRUE(openCount <= 1 || !stack.IsStackedSolo()) << "Several sections are open in solo mode";
}

void ExpectSoundGroup(WorkspaceFrame const& group, TopLevelWindow const& window)
{
    // The lines below dereference the front panel, so a group without one is given up here.
    ASSERT_TRUE(group.GetFrontTabPanel());
    SCOPED_TRACE("in the group of " + group.GetFrontTabPanel()->GetTabType());
    EXPECT_EQ(group.GetTopLevelWindow(), &window);
    EXPECT_EQ(group.IsFrameShown(), !window.GetMaximizedFrame() || window.GetMaximizedFrame() == &group);

    // The real type picks the branch, not IsStacked(), so a wrong flag is reported without leading
    // to a bad cast.
    auto const* const stack = dynamic_cast<StackedWorkspaceFrame const*>(&group);
    EXPECT_EQ(group.IsStacked(), stack != nullptr);
    if (stack)
        ExpectSoundSections(*stack);
    else
        ExpectSoundTabs(group);

    for (auto const& panel : group.GetTabPanels())
        ExpectWidgetFollows(*panel, window);
}

} // namespace

void ExpectSoundWindows(Workspace const& workspace)
{
    for (auto const& window : workspace.GetTopLevelWindows())
    {
        EXPECT_TRUE(window->UI_IsShown());
        EXPECT_TRUE(window->IsMain() || window->GetFrameCount() > 0) << "An empty floating window";
        ExpectWholeTree(*window);
        ExpectTiled(*window);
        for (auto const& group : window->GetFrames())
            ExpectSoundGroup(*group, *window);
        for (auto const& bar : GetChildrenOfType<TablessWorkspaceFrame>(*window))
        {
            // This ends ExpectSoundWindows itself, with the remaining windows and the focus
            // unchecked, because the next line dereferences the tab.
            ASSERT_TRUE(bar->GetTab()) << "An empty border bar";
            ExpectWidgetFollows(*bar->GetTab(), *window);
        }
    }

    // The pointer is just compared here, not followed, so a focus left on a destroyed panel shows
    // up as a failure.
    TabPanel const* const focused = workspace.GetFocusedTabPanel();
    EXPECT_TRUE(!focused || std::ranges::count(OpenPanels(workspace), focused)) << "A closed panel has the focus";
}

void ExpectAtRest(Workspace const& workspace)
{
    EXPECT_FALSE(workspace.GetTracker());
    // The wheel stays with a stack for a moment, and lets go at the next press.
    kivui::ui::InputCapture const* const capture = kivui::ui::UI_NodeManager::Get().GetInputCapture();
    EXPECT_TRUE(!capture || dynamic_cast<kivui::controls::UI_ScrollBar const*>(capture->GetNode()));
    EXPECT_FALSE(QWidget::mouseGrabber() || QWidget::keyboardGrabber());
    EXPECT_TRUE(workspace.GetLayoutEnabled());

    for (auto const& window : workspace.GetTopLevelWindows())
    {
        EXPECT_FALSE(window->IsInterim() || window->GetDropZoneOverlay() || window->UI_HasMouseCapture());
        EXPECT_FALSE(window->GetLayoutManager()->GetUserAdjustingSplitter());
        EXPECT_EQ(window->UI_GetOpacity(), 1);

        RectT<int> const rect = window->UI_GetGlobalStructureRect();
        // A partial overlap is enough: a window may hang over the edge of its monitor.
        EXPECT_TRUE(rect.Overlaps(workspace.KIV_GetMonitorInfo()->GetMonitorRectFromRect(rect))) << rect;
    }
}

std::vector<TabPanel*> OpenPanels(Workspace const& workspace)
{
    // Duplicates are kept, which lets CountPlaces see a panel that sits in two groups. The raw
    // pointers are good only as long as the panels live.
    std::vector<TabPanel*> panels;
    for (auto const& window : workspace.GetTopLevelWindows())
        for (auto const& group : GetChildrenOfType<WorkspaceFrameBase>(*window))
            for (unsigned i = 0; i < group->GetTabCount(); ++i)
                panels.push_back(group->GetTabPanel(i));
    return panels;
}

int CountPlaces(Workspace const& workspace, TabPanel& panel)
{
    // A panel that is open in one group and hidden in another comes to 1 + 1 = 2; one that is
    // found nowhere comes to 0.
    auto count = std::ranges::count(OpenPanels(workspace), &panel) + workspace.CanReanimateWindow(&panel);
    for (auto const& window : workspace.GetTopLevelWindows())
        for (auto const& groups : {window->GetFrames(), window->GetHiddenFrames()})
            for (auto const& group : groups)
                count += std::ranges::count(group->GetHiddenTabs(), &panel, &intrusive_ptr<TabPanel>::get);
    return static_cast<int>(count);
}

} // namespace test::soak
