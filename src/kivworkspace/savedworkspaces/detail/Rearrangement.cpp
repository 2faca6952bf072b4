/*
 * Takes a workspace's arrangement apart and supplies the pieces to build the next one. A
 * Rearrangement pools the panels, empties the windows and queues them; FillNextWindow then uses
 * them up one by one, after which the caller can remove the leftover windows and orphan the
 * leftover panels. The free functions place groups, hidden groups or bare tab data at the side of
 * a splitter that a BuildContext names. NewTree holds such a tree until Install hands it to the
 * window.
 */
#include <kivworkspace/savedworkspaces/detail/Rearrangement.h>

#include <kivworkspace/layout/FrameDataProxy.h>
#include <kivworkspace/layout/Splitter.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/detail/LayoutFormat.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>

#include <kivui/utility/MonitorInfo.h>

namespace kivworkspace::workspace {
namespace {

/// Drops the groups of a window whose panels are pooled, so that a restore that fails leaves none standing empty.
void EmptyWindow(TopLevelWindow& window)
{
    // A main window stays on screen while it is empty.
    if (!window.IsMain())
        window.UI_Show(false);

    for (format::BorderBar const& bar : format::kBorderBars)
        window.RemoveStaticElement(bar.side, /*relayout=*/false);
    window.DestroyHiddenFrames();
    NewTree(window).Install();
}

} // namespace

// Pooling has to come before EmptyWindow, which discards the groups that the panels sit in. The
// windows are queued in workspace order, so the first one is also filled first.
Rearrangement::Rearrangement(Workspace& workspace) : mWorkspace(workspace)
{
    workspace.CancelDrag();
    CollectAllTabPanels(workspace, mPool);
    for (intrusive_ptr<TopLevelWindow> const& window : workspace.GetTopLevelWindows())
    {
        EmptyWindow(*window);
        mUnusedWindows.push_back(window);
    }
}

// Covers the case that OrphanUnusedPanels was not reached, for instance after an exception.
Rearrangement::~Rearrangement()
{
    SettleRecords();
}

void Rearrangement::FillNextWindow(std::function<void(TopLevelWindow&)> const& fill)
{
    // A new window is made interim only while the workspace has no main window.
    if (mUnusedWindows.empty())
        mUnusedWindows.push_back(
            mWorkspace.AddTopLevelWindow(/*interim=*/!mWorkspace.GetMainTopLevelWindow(), nullptr));

    TopLevelWindow& window = *mUnusedWindows.front();
    // The window leaves the queue only after fill has returned, so if fill throws it still counts
    // as unused.
    fill(window);

    // A main window is used up even without a group. A floating one without groups is emptied
    // again and stays at the front, where the next call picks it up.
    if (window.IsMain() || window.GetFrameCount() > 0)
        return mUnusedWindows.pop_front();

    // Tabs that fill left hidden go back to the pool before EmptyWindow destroys the hidden
    // frames.
    CollectHiddenTabs(window, mPool);
    EmptyWindow(window);
}

void Rearrangement::RemoveUnusedWindows()
{
    // The queue's reference keeps the window alive until RemoveWindow has returned.
    for (; !mUnusedWindows.empty(); mUnusedWindows.pop_front())
        mWorkspace.RemoveWindow(mUnusedWindows.front().get(), /*keepData=*/false);
}

void Rearrangement::OrphanUnusedPanels()
{
    SettleRecords();
    // Two passes, so that every panel is announced while the whole pool is still held, before the
    // first one is let go.
    for (intrusive_ptr<TabPanel> const& panel : mPool)
        mWorkspace.NotifyPreOrphaning(panel.get());
    for (; !mPool.empty(); mPool.pop_front())
        mWorkspace.NotifyOrphaning(mPool.front().get());
}

void Rearrangement::SettleRecords()
{
    // The exchange lets the reclaim run once, whether OrphanUnusedPanels or the destructor gets
    // here first.
    if (!std::exchange(mRecordsSettled, true))
        mWorkspace.ReclaimRemovedWindowTabs(mPool);
}

NewTree::NewTree(TopLevelWindow& owner)
    : window(owner), rootHolder(std::make_unique<Splitter>(owner.GetLayoutManager(), /*vertical=*/false))
{}

// Defined where Splitter.h is included, because unique_ptr needs the complete type to delete it.
NewTree::~NewTree() = default;

// Gives the root holder away, so it can be called only once and rootHolder is null afterwards.
void NewTree::Install()
{
    window.ResetRootFrame(std::move(rootHolder), groups);
}

void PlaceWindow(TopLevelWindow& window, RectT<int> globalRect, bool mayOverhang)
{
    // Setting the rectangle that it has would take a maximized window out of that state.
    if (globalRect == window.UI_GetGlobalStructureRect())
        return;

    // The layout manager gets the rectangle as requested; FitRectToMonitors may change globalRect
    // after this.
    window.GetLayoutManager()->SetContainingRect(window.UI_GlobalToLocal(globalRect));
    kivui::utility::MonitorInfo& monitors = *window.GetWorkspace()->KIV_GetMonitorInfo();
    monitors.Update();
    monitors.FitRectToMonitors(globalRect, mayOverhang);
    window.UI_SetGlobalStructureRect(globalRect);
}

intrusive_ptr<WorkspaceFrame> CreatePlainGroup(TopLevelWindow& window)
{
    return window.CreateWorkspaceFrame(kUnplacedGroupRect, StackedViewComponentFlag::kSmallTabs);
}

void MakeRegularTab(TabPanel& panel)
{
    if (auto* const element = dynamic_cast<WorkspaceBorderElement*>(&panel))
        element->ConvertToRegularTab();
}

void LoadSavedState(TabPanel& panel, std::string const& xml)
{
    PropList state = format::ReadFragment(xml).value_or(PropList());
    panel.LoadStateData(&state);
}

// The panel is hidden, detached from its frame and turned into a regular tab before the group
// caches it.
void AddHiddenTab(WorkspaceFrame& group, intrusive_ptr<TabPanel> const& panel)
{
    panel->UI_Show(false);
    panel->SetFrame(nullptr);
    MakeRegularTab(*panel);
    group.CacheTabData(panel, /*hide=*/true);
}

void PlaceGroup(intrusive_ptr<WorkspaceFrame> const& group, BuildContext const& place)
{
    group->GetLMFrame()->SetLayoutManager(place.parent.GetLayoutManager());
    place.parent.SetChild(place.side, ElementPtr(group->GetLMFrame()));
    place.groups.push_back(group);
}

// The group goes to the window's hidden frames and not into place.groups. Its side is hidden as
// well, which overrides a visibility that RestoreSplitter set before.
void PlaceHiddenGroup(TopLevelWindow& window, intrusive_ptr<WorkspaceFrame> const& group, BuildContext const& place)
{
    group->ShowFrame(false);
    window.AddHiddenFrame(group);
    place.parent.EmplaceChild<FrameDataProxy>(place.side, group->GetLMFrame(), group->GetRemovedTabs());
    place.parent.SetSideVisible(place.side, false);
}

void PlaceClosedTabs(std::vector<TabData> const& tabs, BuildContext const& place)
{
    place.parent.EmplaceChild<FrameDataProxy>(place.side, tabs);
    place.parent.SetSideVisible(place.side, false);
}

} // namespace kivworkspace::workspace
