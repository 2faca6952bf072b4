// What the tabbed group does for the gestures on its tabs and the commands of their menu.

#include <kivworkspace/panelgroups/WorkspaceFrame.h>

#include <kivworkspace/panelgroups/PanelMenu.h>
#include <kivworkspace/panelgroups/WorkspaceFrameUtils.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivcore/utility/ScopeExit.h>

namespace kivworkspace::workspace {

using kivui::controls::TabItemAction;

namespace {

/// Keeps a window that is undocked from a floating one from hiding it.
constexpr PointT<int> kUndockOffset{20, 20};

/// Moves and resizes a window so that its only group lies on `target`, in screen coordinates.
void SetToGlobalGroupRect(TopLevelWindow& window, WorkspaceFrame const& group, RectT<int> const& target)
{
    // The window and its group are assumed to keep the same borders between them, so the group's
    // distance from the target is applied to the window as it is. With the group at (108, 130)
    // sized 400 x 300, the window at (100, 100) sized 416 x 338 and a target at (500, 200) sized
    // 600 x 300, the window goes to (492, 170) sized 616 x 338.
    RectT<int> const now = group.UI_GetGlobalRect();
    RectT<int> const structure = window.UI_GetGlobalStructureRect();
    window.UI_SetGlobalStructureRect(
        {structure.Origin() + target.Origin() - now.Origin(), structure.Size() + target.Size() - now.Size()});
}

} // namespace

void WorkspaceFrame::HandleTabItemAction(TabItemAction action, unsigned int index, RectT<int> const* rect)
{
    // Closing or undocking a tab can take this group out of its window, so it is held until the
    // action has returned.
    auto const self = kivui::ui::HoldNode(this);
    intrusive_ptr<TabPanel> const panel = GetTabPanel(index);
    if (!panel)
        return;

    switch (action)
    {
    // Selecting comes first: it records which panel had the focus before the press, and the drag
    // then starts from the tab in front.
    case TabItemAction::kPress:
        SelectTab(index);
        return DragTabs(/*wholeFrame=*/false, index, rect);
    case TabItemAction::kSelectPrevious:
    case TabItemAction::kSelectNext:
        return SelectTab(index);
    case TabItemAction::kSelect:
        return FocusTab(index);
    case TabItemAction::kDragGroup:
        return DragTabs(/*wholeFrame=*/true, index, rect);
    case TabItemAction::kDragTab:
        return DragTabs(/*wholeFrame=*/false, index, rect);
    case TabItemAction::kClose:
        panel->UI_LoseKeyboardFocus();
        return CloseTab(index);
    case TabItemAction::kMultiPane:
        if (rect && panel->IsMultiPaned())
            panel->HandleMultiPaneClick(*rect);
        return;
    // The tab gets the focus even without a rectangle; only the menu needs one.
    case TabItemAction::kMenu:
    case TabItemAction::kContextMenu:
        FocusTab(index);
        if (rect)
            DoTabMenu(static_cast<int>(index), /*atPoint=*/action == TabItemAction::kContextMenu, *rect);
        return;
    // These two only show or hide the panel and leave the focus alone.
    case TabItemAction::kBecameFront:
        return ShowTabPanel(*panel);
    case TabItemAction::kLeftFront:
        return panel->UI_Show(false);
    case TabItemAction::kToggleLock:
        return ToggleTabLock(*panel);
    case TabItemAction::kDoubleClick:
        return ToggleMaximizedByDoubleClick();
    }
}

void WorkspaceFrame::SaveLastTabPanel(TabPanel const* panel)
{
    mLastTouchedPanel = panel;
}

void WorkspaceFrame::SelectTab(unsigned int index)
{
    // Has to precede `FocusTab`, which moves the focus and would make the record name the pressed
    // tab's own panel.
    SaveLastTabPanel(GetWorkspace()->GetFocusedTabPanel());
    kivcore::utility::ScopedValue const selecting(mSelecting, true);
    FocusTab(index);
}

void WorkspaceFrame::FocusTab(unsigned int index)
{
    BringTabToFront(index);
    GetWorkspace()->SetFocusedTabPanel(GetTabPanel(index));
}

void WorkspaceFrame::CloseTab(unsigned int index)
{
    GetWorkspace()->RemoveTab(this, static_cast<int>(index), /*cacheData=*/true, /*allowObliterate=*/true);
}

void WorkspaceFrame::ShowTabPanel(TabPanel& panel)
{
    panel.UI_Show(true);
    if (mSelecting)
        panel.UI_UpdateNow();
}

void WorkspaceFrame::ToggleTabLock(TabPanel& panel)
{
    if (!panel.IsLockable())
        return;

    // The panel decides whether its lock really changes, so the state is compared around the call
    // and the notice goes out only for a real change.
    bool const wasLocked = panel.GetLocked();
    panel.ToggleLock();
    if (panel.GetLocked() != wasLocked)
        TabPanelLockedChanged(panel);
}

void WorkspaceFrame::DragTabs(bool wholeFrame, unsigned int index, RectT<int> const* rect)
{
    if (!rect || !GetWorkspace()->AcquireTabDragger(this, wholeFrame, index))
        return;

    // A group drag does not pass through `SelectTab`, so when no tracking starts the focused panel
    // is recorded here for a double click that may follow.
    if (!GetWorkspace()->BeginTracker(rect->Origin()) && wholeFrame)
        SaveLastTabPanel(GetWorkspace()->GetFocusedTabPanel());
}

void WorkspaceFrame::ToggleMaximizedByDoubleClick()
{
    // With panel A focused, a press on the tab of B records A and moves the focus to B, so a
    // double click arriving next finds a difference and does nothing. An empty record, or one
    // whose panel is gone, counts as unchanged focus.
    bool const focusStayed = !mLastTouchedPanel || mLastTouchedPanel.Get() == GetWorkspace()->GetFocusedTabPanel();
    if (focusStayed && WorkspaceUtils::CanHaveMaximizedFrame(GetTopLevelWindow()))
        WorkspaceUtils::ToggleThisFrameMaximizationState(*GetWorkspace(), this);
}

void WorkspaceFrame::DoTabMenu(int index, bool atPoint, RectT<int> const& rect)
{
    auto tab = static_cast<unsigned int>(index);
    // Held across the menu, so that the checks afterwards can still ask the panel where it is.
    // `tab` is not const because the last of them writes the panel's current index into it.
    intrusive_ptr<TabPanel> const panel = GetTabPanel(tab);
    if (!panel)
        return;

    kivui::utility::OS_MenuP const menu = BuildPanelMenu(*this, tab);
    RectT<float> const anchor = UI_GlobalToLocalF(ToFloatRect(rect));
    unsigned int const command = atPoint ? kivui::utility::UI_DoContextMenu(*menu, this, anchor.Origin())
                                         : kivui::utility::UI_DoPopupMenu(*menu, this, anchor);

    // The host's timers run while the menu is up, and may have moved or closed the tab.
    if (GetTopLevelWindow() && panel->GetFrame() == this && panel->GetTabIndex(&tab))
        DoTabMenuCommand(tab, command);
}

void WorkspaceFrame::DoTabMenuCommand(unsigned int index, unsigned int command)
{
    int const tab = static_cast<int>(index);
    // Commands with a case here return at once. The others, such as `kMinimize_id` or a panel's
    // own, go on to the subclass, then to the panel, and last to its multi-pane handler.
    switch (command)
    {
    case kClose_id:
        return CloseTab(index);
    case kUndock_id:
        return Undock(index, /*wholeGroup=*/false);
    case kUndock_all_id:
        return Undock(index, /*wholeGroup=*/true);
    case kClose_all_id:
        return RemoveAllTabs(/*onlyObliterating=*/false, kNoTab);
    case kClose_others_id:
        return RemoveAllTabs(/*onlyObliterating=*/false, tab);
    case kClose_other_similar_id:
        return RemoveOtherSimilarTabs(tab, /*onlyObliterating=*/false);
    case kMaximize_frame:
        WorkspaceUtils::ToggleThisFrameMaximizationState(*GetWorkspace(), this);
        return;
    case kStackPanelMode_id:
        return GetTopLevelWindow()->ToggleStackedFrame(!IsStacked(), this);
    case kStackPanelSmall_id:
        SetStackedViewComponentState(kSmallTabs, !IsStackedSmall());
        return UpdateViewForStackedFrame();
    }

    // Taken before the subclass hook runs, which may change the tabs. The hook is also called with
    // `kNoCommand`; the panel is not.
    intrusive_ptr<TabPanel> const panel = GetTabPanel(index);
    if (DoFlyoutMenuCommand(tab, command) || command == kivui::utility::OS_Menu::kNoCommand)
        return;
    if (!panel->DoFlyoutMenuCommand(command))
        panel->DoMultiPaneMenuCommand(command);
}

bool WorkspaceFrame::DoFlyoutMenuCommand(int /*index*/, unsigned int /*command*/)
{
    return false;
}

void WorkspaceFrame::Undock(unsigned int index, bool wholeGroup)
{
    // Lives to the end of the function, so the focus changes of the removal, the new window and
    // the final focus call fall into one group.
    kivui::ui::UI_NodeManager::GroupingFocusChanges const grouping;
    Workspace& workspace = *GetWorkspace();
    intrusive_ptr<TabPanel> const panel = GetTabPanel(index);
    // The window and both rectangles are read first, because removing the panel or the group
    // changes them.
    intrusive_ptr<TopLevelWindow> const source = GetTopLevelWindow();
    RectT<int> const panelRect = panel->UI_GetGlobalRect();
    RectT<int> const groupRect = UI_GetGlobalRect();

    intrusive_ptr<TopLevelWindow> const window = workspace.AddTopLevelWindow(/*interim=*/false, nullptr);
    // Also the reference that keeps the group alive between leaving the old window and becoming
    // the root of the new one.
    intrusive_ptr<WorkspaceFrame> group = this;
    if (wholeGroup)
    {
        source->RemoveFrame(group, /*keep=*/false);
        window->SetRootFrame(group, /*show=*/false);

        // The host may have closed the other groups while the menu was up.
        if (!source->GetRootFrame())
            workspace.RemoveWindow(source.get(), /*keepData=*/source->HasReanimatableFrames());
    }
    else
    {
        // The panel lives on in the new window, so nothing is cached for a later return and it
        // must not be obliterated, unlike in `CloseTab`.
        workspace.RemoveTab(this, static_cast<int>(index), /*cacheData=*/false, /*allowObliterate=*/false);
        group = window->CreateRootFrame(panel, /*show=*/false);
        // The new group starts with its own state, so the small and solo flags are copied before
        // the view is updated once. A whole group brings its state along.
        group->SetStackedViewComponentState(kSmallTabs, IsStackedSmall());
        group->SetStackedViewComponentState(kSolo, IsStackedSolo());
        group->UpdateViewForStackedFrame();
    }

    // A section's size does not follow its window's, so a stack cannot be placed by one of its panels.
    if (wholeGroup && IsStacked())
        SetToGlobalGroupRect(*window, *group, groupRect);
    else
        window->SetToGlobalTabSize(ResizedForSnapSize(panelRect, *group, group->GetLMFrame()->GetGreatestSnapSize()));
    // Moves without resizing: a window placed at (300, 200) ends up at (320, 220).
    if (!source->IsMain())
        window->UI_SetGlobalStructureRect(window->UI_GetGlobalStructureRect() + kUndockOffset);
    window->UI_Show(true);
    workspace.SetFocusedTabPanel(group->GetFrontTabPanel());
    // `IsStacked` asks the group the tab came from, so a single tab's new window takes over that
    // group's mode too.
    window->ToggleStackedFrame(IsStacked(), group.get());
}

} // namespace kivworkspace::workspace
