/*
 * Follows the pointer during a tab drag. A pointer move first finds the window and group under the
 * pointer, then checks whether the drag has really started, then brings the drop overlay up to
 * date, and last moves the drag window. Tabs change place only through `MoveToDropTarget`, which
 * may replace the drag frame, the drag window and the target, so these members are read again
 * after it. Ending the drag commits the drop if an overlay is up or the target is the empty main
 * window.
 */
#include <kivworkspace/workspace/drag/TabDragger.h>

#include <kivworkspace/panelgroups/WorkspaceFrameUtils.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/drag/DropZoneOverlayWindow.h>

#include <kivcore/utility/ScopeExit.h>

#include <cmath>

namespace kivworkspace::workspace {

using namespace kivui::ui;

namespace {

constexpr double kStartThreshold = 5.0;
constexpr float kOverlayOpacity = 0.15f;

/// Where the panel lies on the screen. A group that rests at a snap size keeps that size when it is torn off.
RectT<int> MeasureDragRect(WorkspaceFrame const& frame, unsigned int tabIndex)
{
    TabPanel const* const panel = frame.GetTabPanel(tabIndex);
    RectT<int> const rect = panel ? panel->UI_GetGlobalRect() : RectT<int>();

    TopLevelWindow const* const window = frame.GetTopLevelWindow();
    if (!window || window->GetFrameCount() < 2)
        return rect;
    return ResizedForSnapSize(rect, frame, frame.GetLMFrame()->GetNearestSnapSize());
}

} // namespace

TabDragger::TabDragger(WorkspaceFrame* frame, bool wholeFrame, unsigned int tabIndex)
    : Tracker(frame->GetWorkspace(), TrackerFlag::kWantsKeyEvents),
      mWorkspace(frame->GetWorkspace()),
      mDragFrame(frame),
      mWholeFrame(wholeFrame),
      mSourceViewState(frame->GetStackedViewState()),
      mDragRect(MeasureDragRect(*frame, tabIndex))
{}

TabDragger::~TabDragger()
{
    EndWithoutRaising();
}

intrusive_ptr<WorkspaceFrame> TabDragger::GetDropTargetFrame() const
{
    return mTargetFrame.Get();
}

void TabDragger::Begin(PointT<int> const& point, bool* done)
{
    mStartPoint = mCurrentPoint = point;

    // A panel that was ripped out of a border comes in a window that was made for this drag.
    if (OwnsWholeFloatingWindow() && mDragFrame->GetTopLevelWindow()->IsInterim())
    {
        mDragWindow = mDragFrame->GetTopLevelWindow();
        mDragWindow->ShowAsDragWindow();
    }

    mWorkspace->NotifyTabDragBegin(mDragFrame->GetFrontTabPanel());
    Tracker::Begin(point, done);

    // The hook may have closed the window, and a finger that went down in it sends no further event.
    if (!HasSomethingToDrag())
        CancelSilently();
}

void TabDragger::Continue(PointT<int> const& point, KeyboardEvent const* key)
{
    // A call that arrives while `MoveToDropTarget` is at work is ignored, so that it cannot change
    // the target in the middle of a move.
    if (mMoveDepth != 0 || HasBeenCancelled())
        return;
    if (!HasSomethingToDrag())
        return CancelSilently();

    mCurrentPoint = point;
    RecalcDropTarget(key);
    bool const onEdge = IsOnEdgeZone();
    // Passing the threshold can itself move the tab, and a hand-over to the tab well cancels this
    // drag; hence the second look.
    if (!PassStartThreshold(onEdge, key) || HasBeenCancelled())
        return;

    // With the modifier held `RecalcDropTarget` finds no target, so this tears the tab off. Once
    // there is a drag window, it only has to follow the pointer.
    if (IsNoDockHeld(key) && !mDragWindow)
        return MoveToDropTarget(key, Move::kPreview);

    PreviewDrop(onEdge, key);
    FollowPointer();
}

void TabDragger::DoKeyEvent(KeyboardEvent const& event)
{
    // Any other key runs the last position through `Continue` again, so that pressing the no-dock
    // modifier takes effect without a move of the pointer.
    if (event.IsPress(KeyCode::kEscape))
        Cancel();
    else
        Continue(mCurrentPoint, &event);
}

void TabDragger::End()
{
    if (!IsTracking())
        return;
    Tracker::End();

    if (intrusive_ptr<TopLevelWindow> const target = mTargetWindow.Get())
    {
        // The overlay has to outlive the move, which reads the chosen zone from it, and has to go
        // even if the move raises.
        kivcore::utility::ScopeExit const removeOverlay([&] { target->DestroyDropZoneOverlay(); });
        if (!HasBeenCancelled() && (target->GetDropZoneOverlay() || TargetsEmptyMainWindow()))
            MoveToDropTarget(nullptr, Move::kCommit);
    }

    // A cancelled drag gets here too: a tab that was torn off is not put back but stays in its
    // floating window.
    if (intrusive_ptr<TopLevelWindow> const window = std::exchange(mDragWindow, nullptr);
        window && window->GetRootFrame())
        mWorkspace->MakeWindowPermanent(window);

    intrusive_ptr<TabPanel> const panel = mDragFrame ? mDragFrame->GetFrontTabPanel() : mBorderPanel;
    UI_Node::UI_ClearPreviousKeyboardFocus();
    mWorkspace->SetFocusedTabPanel(panel.get());
    mWorkspace->NotifyTabDragEnd(panel.get());
}

/// The host may close the dragged panel at any time.
bool TabDragger::HasSomethingToDrag() const
{
    return mDragFrame && mDragFrame->GetTopLevelWindow() && mDragFrame->GetFrontTabPanel();
}

bool TabDragger::PassStartThreshold(bool onEdge, Key key)
{
    if (mStarted)
        return true;

    PointT<int> const way = mCurrentPoint - mStartPoint;
    // The distance has to exceed the threshold: a move by (3, 4) is exactly 5.0 long and does not
    // start the drag, while (4, 4), about 5.7, does.
    if (std::hypot(way.x, way.y) <= kStartThreshold)
        return false;

    UI_NodeManager::Get().SetCursor(mWholeFrame ? Cursor::kDragGroup : Cursor::kDragTab);
    // Set before the move, because `MoveIntoEmptyMainWindow` clears it again to ask for a fresh
    // start distance.
    mStarted = true;
    if (!onEdge)
        MoveToDropTarget(key, Move::kPreview);
    return true;
}

void TabDragger::RecalcDropTarget(Key key)
{
    auto* window = dynamic_cast<TopLevelWindow*>(mWorkspace->GetTopLevelWindowFromPos(mCurrentPoint));
    if (window && (!window->AcceptsTabs() || window->GetWorkspace() != mWorkspace || IsNoDockHeld(key)))
        window = nullptr;

    if (mTargetWindow && mTargetWindow.Get() != window)
        mTargetWindow->DestroyDropZoneOverlay();
    mTargetWindow = window;
    mTargetFrame = window ? window->GetFrameFromPos(mCurrentPoint) : nullptr;

    // Both are null when the pointer is over no group and the tab has become a border element;
    // that must not count as a match.
    if (mDragFrame && mTargetFrame.Get() == mDragFrame)
    {
        if (mTabRects.empty())
            mTabRects = mDragFrame->GetTabRects();
        return;
    }

    mTabRects.clear();
    if (!window || !window->GetDropZoneOverlay())
        mActiveDropType = DropType::kNone;
}

bool TabDragger::IsOnEdgeZone() const
{
    RectT<int> rect;
    std::vector<PointT<int>> polygon;
    return mTargetWindow && mTargetWindow->GetEdgeDropZone(mCurrentPoint, rect, polygon) != DropType::kNone;
}

void TabDragger::PreviewDrop(bool onEdge, Key key)
{
    // What fills a floating window alone goes into a drag window first, even over a target. That
    // move recalculates the target, so the edge test has to be repeated.
    if (OwnsWholeFloatingWindow() && !mDragWindow)
    {
        MoveToDropTarget(key, Move::kPreview);
        onEdge = IsOnEdgeZone();
    }

    if (!mTargetWindow)
    {
        if (!mDragWindow)
            MoveToDropTarget(key, Move::kPreview);
        return;
    }

    // The overlay is looked up afresh at each step: the update may destroy it, the preview then
    // runs without one, and a new overlay for the present position can be made in the same pass.
    if (DropZoneOverlayWindow* const overlay = mTargetWindow->GetDropZoneOverlay())
        UpdateOverlay(*overlay, onEdge);
    if (!mTargetWindow->GetDropZoneOverlay())
        PreviewWithoutOverlay(onEdge, key);

    if (mTargetWindow && !mTargetWindow->GetDropZoneOverlay() && !HasBeenCancelled())
        ShowOverlay(onEdge);
    if (mTargetFrame)
        mTargetFrame->UI_UpdateNow();
}

void TabDragger::UpdateOverlay(DropZoneOverlayWindow& overlay, bool onEdge)
{
    if (!overlay.GetGlobalRect().Contains(mCurrentPoint))
    {
        mTargetWindow->DestroyDropZoneOverlay();
        if (!onEdge)
            mActiveDropType = DropType::kNone;
        return;
    }
    if (overlay.GetZoneCount() < 2)
        return;

    // Read before `DropZoneFromPoint`, which changes the overlay's active zone; otherwise no
    // change could be seen.
    DropType const shown = overlay.GetActiveDropZone();
    mActiveDropType = overlay.DropZoneFromPoint(mCurrentPoint);
    if (mActiveDropType != shown)
    {
        overlay.UI_Invalidate();
        DragFeedback(Feedback::kZoneChanged);
    }

    // Over its own well the tab is reordered live, and there is nothing to show.
    if (mActiveDropType == DropType::kTabWell && mTargetFrame.Get() == mDragFrame)
        mTargetWindow->DestroyDropZoneOverlay();
}

void TabDragger::PreviewWithoutOverlay(bool onEdge, Key key)
{
    if (!onEdge && mTargetFrame && mTargetFrame->GetTabWellGlobalRect().Contains(mCurrentPoint))
    {
        mActiveDropType = DropType::kTabWell;
        if (mTargetFrame.Get() == mDragFrame)
            MoveToDropTarget(key, Move::kPreview);
    }
    if (TargetsEmptyMainWindow())
        MoveToDropTarget(key, Move::kPreview);
}

void TabDragger::ShowOverlay(bool onEdge)
{
    bool const edgeCounts = onEdge && !EmptiesWindow(*mTargetWindow);
    WorkspaceFrame* frame = mTargetFrame.Get();
    if (!frame && !edgeCounts)
        return;

    if (frame == mDragFrame)
    {
        if (!edgeCounts && frame->GetGlobalDragBounds().Contains(mCurrentPoint))
            return;
        // What makes up the whole group cannot dock into or beside itself, so the group is not
        // offered as a target.
        if (EmptiesDragFrame())
            frame = nullptr;
    }

    if (DropZoneOverlayWindow* const overlay = mTargetWindow->CreateDropZoneOverlay(this, mCurrentPoint, frame))
    {
        overlay->UI_SetOpacity(kOverlayOpacity);
        overlay->UI_Show(true);
        if (edgeCounts)
            DragFeedback(Feedback::kZoneChanged);
    }
}

void TabDragger::FollowPointer()
{
    if (mDragWindow && mDragWindow->GetRootFrame())
        mDragWindow->SetDragPosition(mCurrentPoint, mWholeFrame);
    else
        mDragWindow = nullptr;
}

bool TabDragger::EmptiesDragFrame() const
{
    return mWholeFrame || mDragFrame->GetTabCount() == 1;
}

bool TabDragger::EmptiesWindow(TopLevelWindow const& window) const
{
    // Dragging one tab of a two-tab group empties nothing; dragging the only tab of a group
    // empties the window only if it has no other group.
    return mDragFrame && mDragFrame->GetTopLevelWindow() == &window && window.GetFrameCount() == 1 &&
           EmptiesDragFrame();
}

bool TabDragger::OwnsWholeFloatingWindow() const
{
    TopLevelWindow const* const window = mDragFrame->GetTopLevelWindow();
    return window && !window->IsMain() && EmptiesWindow(*window);
}

bool TabDragger::TargetsEmptyMainWindow() const
{
    return mTargetWindow && mTargetWindow->IsMain() && !mTargetWindow->GetRootFrame();
}

bool TabDragger::IsNoDockHeld(Key key)
{
    return (key ? key->GetModKey() : kivui::utility::GetCurrentModKeys()).Test(ModKey::kNoDock);
}

} // namespace kivworkspace::workspace
