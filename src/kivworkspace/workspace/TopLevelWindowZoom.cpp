// Zooming a window to its monitor. No state is kept: every step is read from the window's rectangles.

#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/utility/MonitorInfo.h>

namespace kivworkspace::workspace {

namespace {

// The conversion works in place: the size goes in as the group's and comes out as that of its tab
// area.
PointT<int> PresentTabSize(WorkspaceFrame const& frame)
{
    PointT<int> size = frame.UI_GetLocalRect().Size();
    frame.ConvertFrameToTabSizeIgnoreScrollbar(size);
    return size;
}

/// The panel's area less its trim, in screen coordinates.
RectT<int> TrimmedPanelRect(WorkspaceFrame const& frame)
{
    TabPanel* panel = frame.GetFrontTabPanel();
    // Each trim is subtracted from its edge, so left and top shrink the area when negative, right
    // and bottom when positive. An area from x 100 to 500 with trims of -4 and 4 becomes 104 to
    // 496. Without a front tab the trim is the default one.
    auto const trim = panel ? panel->GetMegaZoomContentTrim() : TabPanel::MegaZoomContentTrim();
    RectT<int> const area = frame.GetTabPanelRect();
    return frame.UI_LocalToGlobal(RectT<int>::FromEdges(area.Left() - trim.left, area.Top() - trim.top,
                                                        area.Right() - trim.right, area.Bottom() - trim.bottom));
}

} // namespace

// A maximized group counts as single however many others there are. Otherwise the count is tested
// before root is used, because root is null in a window without groups.
WorkspaceFrame* TopLevelWindow::HasSingleWorkspaceFrame() const
{
    if (WorkspaceFrame* maximized = GetMaximizedFrame())
        return maximized;
    WorkspaceFrame* root = GetRootFrame();
    return GetFrameCount() == 1 && root->UI_IsShown() ? root : nullptr;
}

// A zero size stands for no preference. It is the answer for the main window, for a window without
// a single group, and for a snap size with either side at 0.
PointT<int> TopLevelWindow::GetSingleWorkspaceFramePreferredTabSize() const
{
    WorkspaceFrame* frame = mMain ? nullptr : HasSingleWorkspaceFrame();
    PointT<int> size = frame ? frame->GetLMFrame()->GetGreatestSnapSize() : PointT<int>();
    if (size.x == 0 || size.y == 0)
        return {};
    frame->ConvertFrameToTabSizeIgnoreScrollbar(size);
    return size;
}

bool TopLevelWindow::CanZoomToPreferredPanelSize() const
{
    return GetSingleWorkspaceFramePreferredTabSize() != PointT<int>();
}

// The zero tests come first for a reason: a preferred size exists only with a single group, so the
// dereference after them has something to point to.
bool TopLevelWindow::IsMegaZoomedToPreferredSize() const
{
    PointT<int> const preferred = GetSingleWorkspaceFramePreferredTabSize();
    return preferred.x != 0 && preferred.y != 0 && PresentTabSize(*HasSingleWorkspaceFrame()) == preferred;
}

bool TopLevelWindow::IsMegaZoomedToWindow() const
{
    RectT<int> const window = UI_GetGlobalStructureRect();
    return window == mWorkspace->KIV_GetMonitorInfo()->GetMonitorRectFromRect(window) || (mMain && UI_IsMaximized());
}

// The monitor list is refreshed before it is read. If monitor 0 is unknown or empty, the monitor
// under the window is used, as when no primary one is asked for.
RectT<int> TopLevelWindow::GetMegaZoomMonitor(bool primaryMonitor) const
{
    kivui::utility::MonitorInfo& monitors = *mWorkspace->KIV_GetMonitorInfo();
    monitors.Update();

    RectT<int> primary;
    if (primaryMonitor && monitors.GetMonitorRect(0, primary) && !primary.IsEmpty())
        return primary;
    return monitors.GetMonitorRectFromRect(UI_GetGlobalStructureRect());
}

RectT<int> TopLevelWindow::GetMegaZoomContentRect() const
{
    WorkspaceFrame const* frame = HasSingleWorkspaceFrame();
    if (RectT<int> const panel = frame ? TrimmedPanelRect(*frame) : RectT<int>(); !panel.IsEmpty())
        return panel;

    // Without a usable panel the window's own area counts as content. In the main window it begins
    // higher by the menu bar: with y at 60 and a bar of 20, the top is 40.
    RectT<int> content = UI_GetGlobalRect();
    if (mMain)
        content.SetTop(content.y - UI_GetMenuBarHeight());
    return content;
}

// Call it only if CanZoomToPreferredPanelSize() holds. The window grows by what the tab lacks: a
// tab of 800x600 that prefers 1000x700 turns a window of 820x660 into 1020x760, centred on the
// monitor.
RectT<int> TopLevelWindow::GetPreferredStructureRect(RectT<int> const& monitor) const
{
    WorkspaceFrame const& frame = *HasSingleWorkspaceFrame();
    PointT<int> const growth = GetSingleWorkspaceFramePreferredTabSize() - PresentTabSize(frame);

    PointT<int> size = UI_GetGlobalStructureRect().Size() + growth;
    // The tab scrollbar is measured at the width the well will have after the growth, since that
    // width may decide whether one is needed.
    if (auto const* well = frame.GetTabWell())
        size.y += well->GetTabScrollbarHeight(frame.GetTabWellRect().width + growth.x);
    return {monitor.Center() - PointT<int>(size.x / 2, size.y / 2), size};
}

// A given monitor rectangle overrides primaryMonitor. Asking for the preferred size where there is
// none falls through to the plain monitor rectangle.
void TopLevelWindow::MegaZoom(MegaZoomType type, bool primaryMonitor, RectT<int> const* monitor)
{
    RectT<int> zoomed = monitor ? *monitor : GetMegaZoomMonitor(primaryMonitor);
    if (type == MegaZoomContent)
    {
        RectT<int> const window = UI_GetGlobalStructureRect();
        RectT<int> const content = GetMegaZoomContentRect();
        // The window is pushed out until its content covers the monitor. With a monitor of
        // 1920x1080 at (0, 0), a window of 800x600 at (100, 100) and content of 780x560 at (110,
        // 130), the result is 1940x1120 at (-10, -30).
        zoomed = {zoomed.Origin() + window.Origin() - content.Origin(), zoomed.Size() + window.Size() - content.Size()};
    }
    else if (type == MegaZoomPreferredSize && CanZoomToPreferredPanelSize())
    {
        zoomed = GetPreferredStructureRect(zoomed);
    }
    UI_SetGlobalStructureRect(zoomed);
}

// Steps from window to content, then to the preferred size if there is one, and back to window.
// The present step is recognised from geometry alone, so a window moved by hand starts over with
// the monitor size unless it still covers the monitor.
void TopLevelWindow::MegaZoomToggle(bool primaryMonitor)
{
    RectT<int> const monitor = GetMegaZoomMonitor(primaryMonitor);
    bool const coversMonitor = (UI_GetGlobalStructureRect() & monitor) == monitor;

    MegaZoomType next = MegaZoomWindow;
    if (IsMegaZoomedToWindow())
        next = MegaZoomContent;
    else if (coversMonitor && !IsMegaZoomedToPreferredSize() && CanZoomToPreferredPanelSize())
        next = MegaZoomPreferredSize;
    MegaZoom(next, primaryMonitor, nullptr);
}

} // namespace kivworkspace::workspace
