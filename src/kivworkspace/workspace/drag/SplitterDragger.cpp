/*
 * Turns pointer moves into moves of a layout tracker, which is acquired in the constructor and is
 * null where no bar was hit. A notifier object brackets the drag: creating it announces the start
 * to the host, and resetting it announces the end. The window is held weakly, so the steps look up
 * the layout manager anew and do without it once the window has closed.
 */
#include <kivworkspace/workspace/drag/SplitterDragger.h>

#include <kivworkspace/workspace/TopLevelWindow.h>

namespace kivworkspace::workspace {

using kivui::ui::KeyboardEvent;

Workspace::NotifySplitterDragBeginAndEnd::NotifySplitterDragBeginAndEnd(Workspace* workspace, TopLevelWindow* window)
    : mWorkspace(workspace), mWindow(window), mResizing(window)
{
    mWorkspace->NotifySplitterDragBegin(window);
}

Workspace::NotifySplitterDragBeginAndEnd::~NotifySplitterDragBeginAndEnd()
{
    kivui::ui::CallReportingErrors([this] { mWorkspace->NotifySplitterDragEnd(mWindow.get()); });
}

SplitterDragger::SplitterDragger(TopLevelWindow* window, PointT<int> const& point)
    : SplitterDragger(window, RectT<int>(point, {1, 1}))
{}

SplitterDragger::SplitterDragger(TopLevelWindow* window, RectT<int> const& rect)
    : Tracker(window->GetWorkspace(), TrackerFlag::kWantsKeyEvents), mWindow(window)
{
    if (LayoutManager* const layout = GetLayoutManager())
        layout->AcquireTracker(rect, mLayoutTracker);
}

SplitterDragger::~SplitterDragger()
{
    // Has to happen at this level: in a base destructor, virtual calls would no longer reach this
    // class and its members would be gone.
    EndWithoutRaising();
}

LayoutManager* SplitterDragger::GetLayoutManager() const
{
    return mWindow ? mWindow->GetLayoutManager() : nullptr;
}

void SplitterDragger::Begin(PointT<int> const& point, bool* done)
{
    if (!mLayoutTracker || !GetLayoutManager() || IsTracking())
        return;

    mNotifier = std::make_unique<Workspace::NotifySplitterDragBeginAndEnd>(mWindow->GetWorkspace(), mWindow.Get());

    // The host's hook may have closed the window.
    LayoutManager* const layout = GetLayoutManager();
    // Returning here leaves `done` true, so the caller releases the tracker, and with it the
    // notifier, which tells the host of the end.
    if (!layout)
        return;
    layout->SetUserAdjustingSplitter(true);
    Tracker::Begin(point, done);
    mLayoutTracker->Begin(mWindow->UI_GlobalToLocal(point));
}

void SplitterDragger::Continue(PointT<int> const& point, KeyboardEvent const* /*key*/)
{
    if (IsTracking() && !HasBeenCancelled() && GetLayoutManager())
        mLayoutTracker->Track(mWindow->UI_GlobalToLocal(point));
}

void SplitterDragger::End()
{
    if (!IsTracking())
        return;

    Tracker::End();
    mLayoutTracker->End();
    if (LayoutManager* const layout = GetLayoutManager())
        layout->SetUserAdjustingSplitter(false);
    // Comes last, so that the host hears of the end when the layout tracker has finished and the
    // flag is cleared.
    mNotifier.reset();
}

void SplitterDragger::DoKeyEvent(KeyboardEvent const& event)
{
    if (event.IsPress(kivui::ui::KeyCode::kEscape))
        Cancel();
}

} // namespace kivworkspace::workspace
