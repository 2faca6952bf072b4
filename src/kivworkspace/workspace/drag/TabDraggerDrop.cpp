/*
 * Carries out the moves of a tab drag: tearing off into a drag window, reordering within the own
 * group, and docking elsewhere. `MoveToDropTarget` picks one of these, shuts out nested calls
 * through `mMoveDepth`, and recalculates the target before and after. A move to another place
 * first calls `TakeOutOfSource` and then inserts what came out. Afterwards `mDragFrame` is the
 * group that holds the tab, or null with `mBorderPanel` set.
 */
#include <kivworkspace/workspace/drag/TabDragger.h>

#include <kivworkspace/layout/ScopedRedrawSuspension.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>
#include <kivworkspace/workspace/drag/DropZoneOverlayWindow.h>

#include <kivui/controls/tabwell/UI_TabWell.h>

namespace kivworkspace::workspace {

namespace {

/// The edges of the window win over the tab's own well, as they win over the drop zones of every group.
kivui::controls::UI_TabWell::ClaimTest ClaimEdgesOf(TopLevelWindow& window)
{
    // Held weakly, so that a test which outlives the window answers false.
    return [window = kivcore::utility::WeakRef<TopLevelWindow>(&window)](PointT<int> const& point) {
        RectT<int> rect;
        std::vector<PointT<int>> polygon;
        return window && window->GetEdgeDropZone(point, rect, polygon) != DropType::kNone;
    };
}

} // namespace

void TabDragger::MoveToDropTarget(Key key, Move move)
{
    if (mMoveDepth != 0 || !HasSomethingToDrag() || (IsNoDockHeld(key) && mDragWindow))
        return;

    ScIncDec const moving(mMoveDepth);
    RecalcDropTarget(key);
    {
        kivui::ui::UI_NodeManager::GroupingFocusChanges const oneFocusChange;
        // Docking a group may leave another tab in front; the one that was there is brought back
        // below. A whole group never becomes a border element, so `mDragFrame` is still set then.
        intrusive_ptr<TabPanel> const groupFront = mWholeFrame ? mDragFrame->GetFrontTabPanel() : nullptr;

        if (ShouldTearOff(move))
            TearOff();
        else if (TargetsEmptyMainWindow())
            MoveIntoEmptyMainWindow();
        else if (mTargetWindow)
            MoveWithinTargetWindow(move);

        if (groupFront && mDragFrame->GetFrontTabPanel() != groupFront)
            mDragFrame->BringTabToFront(groupFront.get());
    }
    // The layout may have changed under the pointer, so the target found before the move is out of
    // date.
    RecalcDropTarget(key);
}

/// While the no-dock modifier is held there is no target window.
bool TabDragger::ShouldTearOff(Move move) const
{
    return !mDragWindow && (!mTargetWindow || (move == Move::kPreview && OwnsWholeFloatingWindow()));
}

void TabDragger::TearOff()
{
    // For a whole group the list comes back empty, and `mDragFrame` itself is moved.
    TabList tabs = TakeOutOfSource();
    mDragWindow = mWholeFrame ? mWorkspace->CreateDragSrcWindow(mDragRect, mCurrentPoint, mDragFrame)
                              : mWorkspace->CreateDragSrcWindow(mDragRect, mCurrentPoint, tabs, mSourceViewState);
    mDragWindow->ShowAsDragWindow();
    mDragFrame = mDragWindow->GetRootFrame();
    DragFeedback(Feedback::kTornOff);
}

void TabDragger::MoveIntoEmptyMainWindow()
{
    intrusive_ptr<TopLevelWindow> const window = mTargetWindow.Get();
    TabList tabs = TakeOutOfSource();
    DockAsRoot(*window, tabs);

    // The tab can be docked here already during the preview. Starting over from this point means
    // that the pointer has to travel more than 5 again before the tab leaves.
    mStarted = false;
    mStartPoint = mCurrentPoint;
    DragFeedback(Feedback::kDropped);
}

void TabDragger::MoveWithinTargetWindow(Move move)
{
    TakeDropFromOverlay();
    if (mActiveDropType == DropType::kTabWell && mTargetFrame.Get() == mDragFrame)
        ReorderInDragFrame();
    else if (move == Move::kCommit && DropChangesSomething())
        CommitDrop();
}

void TabDragger::TakeDropFromOverlay()
{
    DropZoneOverlayWindow const* const overlay = mTargetWindow->GetDropZoneOverlay();
    if (!overlay || !overlay->UI_IsShown())
        return;

    FrameDropZoneOverlayWindow const* const frameOverlay = mTargetWindow->GetFrameDropZoneOverlay();
    // The overlay on show decides, not the group under the pointer. An edge overlay is no frame
    // overlay and so leaves the target null, which `DockBeside` takes as beside everything.
    mTargetFrame = frameOverlay ? frameOverlay->GetRootFrame() : nullptr;

    bool const targetIsGone =
        frameOverlay && (!mTargetFrame || mTargetFrame->GetTopLevelWindow() != mTargetWindow.Get());
    mActiveDropType = targetIsGone ? DropType::kNone : overlay->GetActiveDropZone();
}

void TabDragger::ReorderInDragFrame()
{
    if (mWholeFrame)
        return;

    unsigned int const front = mDragFrame->GetFrontTabIndex();
    kivui::controls::UI_TabWell* const well = mDragFrame->GetTabWell();
    if (well && well->GetIsReorderable() && well->GetTabCount() >= 2)
    {
        // The tab well takes over the rest of the gesture, so this drag gives up and lets go of
        // the mouse first.
        CancelSilently();
        ReleaseMouse();
        well->TriggerReordering(front, mCurrentPoint, mStartPoint, ClaimEdgesOf(*mDragFrame->GetTopLevelWindow()));
        return;
    }

    unsigned int index = 0;
    if (!mDragFrame->GetTabInsertIndexFromPos(mCurrentPoint, &index, &mTabRects) || index == front)
        return;

    mDragFrame->MoveTabPanel(front, index);
    mTargetWindow->DestroyDropZoneOverlay();
    DragFeedback(Feedback::kReordered);
}

bool TabDragger::DropChangesSomething() const
{
    bool const onOwnGroup = mTargetFrame.Get() == mDragFrame;
    // One tab of three dropped on a side of its own group splits the group, so it counts; the only
    // tab of a group dropped there would end where it was.
    if (IsSideDrop(mActiveDropType))
        return !(onOwnGroup && EmptiesDragFrame()) && !EmptiesWindow(*mTargetWindow);
    return mActiveDropType != DropType::kNone && mTargetFrame && !onOwnGroup;
}

void TabDragger::CommitDrop()
{
    intrusive_ptr<TopLevelWindow> const window = mTargetWindow.Get();
    intrusive_ptr<WorkspaceFrame> const target = mTargetFrame.Get();

    // Asked now: taking the tab out may lay the window out anew and move the target from under the pointer.
    unsigned int index = target ? target->GetTabCount() : 0;
    // A drop that is not on a side has a target group, as `DropChangesSomething` has checked.
    // Outside the well the index stays at the tab count, so a group of three gets the tab at 3,
    // after its last.
    if (mActiveDropType == DropType::kTabWell)
        target->GetTabInsertIndexFromPos(mCurrentPoint, &index);

    ScopedRedrawSuspension const oneRepaint(*window);
    TabList tabs = TakeOutOfSource();
    if (IsSideDrop(mActiveDropType))
        DockBeside(*window, target.get(), tabs);
    else
        DockInto(*target, tabs, index);
    DragFeedback(Feedback::kDropped);
}

/// Answers the dragged tab; a whole group keeps its tabs and stays the drag frame. Whatever is left empty goes, save
/// the main window.
TabDragger::TabList TabDragger::TakeOutOfSource()
{
    intrusive_ptr<TopLevelWindow> const window = mDragFrame->GetTopLevelWindow();
    TabList tabs;
    if (mWholeFrame)
    {
        // Goes straight to the window, since `RemoveFrame` of this class could hide the group,
        // which is about to be docked again.
        window->RemoveFrame(mDragFrame, /*keep=*/false);
    }
    else
    {
        tabs.push_back(mDragFrame->DetachTabPanel(mDragFrame->GetFrontTabIndex()));
        // A copy, because `RemoveFrame` can empty the pointer it is given, and `mDragFrame` has to
        // stay set until the caller replaces it.
        intrusive_ptr<OS_WorkspaceFrame> frame = mDragFrame;
        if (mDragFrame->GetTabCount() == 0)
            RemoveFrame(window.get(), frame);
        else
            frame->UI_Invalidate();
    }

    mTabRects.clear();
    if (!window->IsMain() && !window->GetRootFrame())
        RemoveWindow(window.get());
    return tabs;
}

void TabDragger::DockAsRoot(TopLevelWindow& window, TabList& tabs)
{
    if (mWholeFrame)
        window.SetRootFrame(mDragFrame, /*show=*/true);
    else
        mDragFrame = window.CreateRootFrame(tabs, /*show=*/true, mSourceViewState);
}

/// Without a target, beside everything that the window holds.
void TabDragger::DockBeside(TopLevelWindow& window, WorkspaceFrame* target, TabList& tabs)
{
    InsertionType const side = ToInsertionType(mActiveDropType);
    if (!mWholeFrame && !target && side == InsertionType::kTop && DockAsTopBorder(window, tabs.front()))
        return;

    if (!window.GetRootFrame())
        DockAsRoot(window, tabs);
    else if (mWholeFrame)
        window.AddTabbedFrame(target, mDragFrame, side);
    else
        mDragFrame = window.AddTabbedFrame(target, tabs, /*front=*/nullptr, side, mSourceViewState);
}

bool TabDragger::DockAsTopBorder(TopLevelWindow& window, intrusive_ptr<TabPanel> const& tab)
{
    if (!window.IsMain() || window.HasStaticElement(InsertionType::kTop) ||
        !dynamic_cast<WorkspaceBorderElement*>(tab.get()))
        return false;

    window.SetStaticElement(tab, InsertionType::kTop, /*relayout=*/true);
    mBorderPanel = tab;
    // From here on `HasSomethingToDrag` is false, so a further `Continue` cancels the drag, and
    // `End` focuses the border panel instead.
    mDragFrame = nullptr;
    return true;
}

void TabDragger::DockInto(WorkspaceFrame& target, TabList const& tabs, unsigned int index)
{
    if (mWholeFrame)
    {
        target.AddTabs(mDragFrame.get());
        // Keeps the emptied group alive past the assignment below, which drops this member's
        // reference to it.
        AddDetachedWindow(mDragFrame);
    }
    else
    {
        target.AddTab(tabs.front(), index, /*focus=*/true);
    }
    mDragFrame = &target;
}

void TabDragger::RemoveFrame(TopLevelWindow* window, intrusive_ptr<OS_WorkspaceFrame>& frame)
{
    window->RestoreMaximizedFrame();

    intrusive_ptr<OS_WorkspaceFrame> const held = frame;
    auto const* const group = dynamic_cast<WorkspaceFrame const*>(held.get());
    // A group that has run out of tabs but has hidden ones or a proxy keeps its place in the
    // layout; it is then neither hidden nor parked.
    bool const keepPlace =
        group && group->GetTabCount() == 0 && (group->HasHiddenTabs() || group->HasRemovedTabProxy());
    if (!keepPlace)
        OS_TabDragger::RemoveFrame(window, frame);
    window->RemoveFrame(held, keepPlace);
}

void TabDragger::RemoveWindow(TopLevelWindow* window)
{
    // Clearing the members below may drop the last other reference, and the window is still used
    // afterwards.
    intrusive_ptr<TopLevelWindow> const held = window;
    if (mTargetWindow.Get() == window)
    {
        window->DestroyDropZoneOverlay();
        mTargetWindow = nullptr;
        mTargetFrame = nullptr;
    }
    if (mDragWindow == window)
        mDragWindow = nullptr;

    mWorkspace->RemoveWindow(window, /*keepData=*/window->HasReanimatableFrames());
    OS_TabDragger::RemoveWindow(window);
}

} // namespace kivworkspace::workspace
