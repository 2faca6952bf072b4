// The workspace's slot for the drag under way.

#include <kivworkspace/workspace/Workspace.h>

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/drag/SplitterDragger.h>
#include <kivworkspace/workspace/drag/TabDragger.h>

#include <kivcore/utility/ScopeExit.h>

namespace kivworkspace::workspace {

/// The old tracker ends first, since letting go of its capture would cancel the new one. For the same reason there is
/// no new one while the old one is still handling an event.
bool Workspace::VacateTrackerSlot()
{
    if (mBusyTracker)
        return false;
    ReleaseTracker(/*cancel=*/false);
    return GetMainTopLevelWindow() != nullptr;
}

bool Workspace::AcquireTabDragger(WorkspaceFrame* frame, bool wholeFrame, unsigned int tabIndex)
{
    intrusive_ptr<WorkspaceFrame> const held(frame);
    auto const canDrag = [&] { return frame && frame->GetTopLevelWindow() && frame->GetTabPanel(tabIndex); };

    // The drag that ends here may drop, and take the tab or its group away.
    if (!canDrag() || !VacateTrackerSlot() || !canDrag())
        return false;

    mTracker = std::make_unique<TabDragger>(frame, wholeFrame, tabIndex);
    return true;
}

template <typename Place>
bool Workspace::AcquireSplitterDraggerAt(TopLevelWindow* window, Place const& place)
{
    intrusive_ptr<TopLevelWindow> const held(window);
    if (!window || !VacateTrackerSlot() || !window->GetLayoutManager())
        return false;

    mTracker = std::make_unique<SplitterDragger>(window, place);
    return true;
}

bool Workspace::AcquireSplitterDragger(TopLevelWindow* window, PointT<int> const& point)
{
    return AcquireSplitterDraggerAt(window, point);
}

bool Workspace::AcquireSplitterDragger(TopLevelWindow* window, RectT<int> const& rect)
{
    return AcquireSplitterDraggerAt(window, rect);
}

OS_Tracker* Workspace::GetTracker() const
{
    return mTracker.get();
}

void Workspace::ReleaseTracker(bool cancel)
{
    // Whatever the end of the drag sets off must find the slot empty.
    std::unique_ptr<OS_Tracker> tracker = std::move(mTracker);
    if (!tracker)
        return;

    if (cancel)
        tracker->Cancel();

    if (tracker.get() == mBusyTracker)
        mReleasedBusyTracker = std::move(tracker);
    else
        tracker->End();
}

void Workspace::CancelDrag()
{
    if (mTracker.get() != mBusyTracker)
        ReleaseTracker(/*cancel=*/true);
}

template <typename Call>
void Workspace::CallTracker(Call const& call)
{
    if (!mTracker || mBusyTracker)
        return;

    std::unique_ptr<OS_Tracker> released;
    {
        mBusyTracker = mTracker.get();
        kivcore::utility::ScopeExit const done([&] {
            mBusyTracker = nullptr;
            released = std::move(mReleasedBusyTracker);
        });
        call(*mBusyTracker);
    }

    if (released)
        released->End();
    else if (mTracker->HasBeenCancelled())
        ReleaseTracker(/*cancel=*/false);
}

bool Workspace::BeginTracker(PointT<int> const& screenPoint)
{
    {
        // A tracker whose start raises has no capture, so no release would ever reach it.
        bool done = true;
        kivcore::utility::ScopeExit const releaseUnlessStarted([&] {
            if (done)
                ReleaseTracker(/*cancel=*/false);
        });
        CallTracker([&](OS_Tracker& tracker) { tracker.Begin(screenPoint, &done); });
    }
    return mTracker != nullptr;
}

void Workspace::ContinueTracker(PointT<int> const& screenPoint)
{
    CallTracker([&](OS_Tracker& tracker) { tracker.Continue(screenPoint, nullptr); });
}

bool Workspace::SendKeyToTracker(kivui::ui::KeyboardEvent const& event)
{
    if (!mTracker || !mTracker->WantsKeyEvents())
        return false;
    CallTracker([&](OS_Tracker& tracker) { tracker.DoKeyEvent(event); });
    return true;
}

} // namespace kivworkspace::workspace
