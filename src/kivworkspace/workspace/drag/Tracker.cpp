#include <kivworkspace/workspace/drag/Tracker.h>

#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

namespace kivworkspace::workspace {

Tracker::Tracker(Workspace* workspace, Flags<TrackerFlag> flags)
    : OS_Tracker(workspace->GetMainTopLevelWindow()),
      mFlags(flags & Flags<TrackerFlag>{TrackerFlag::kWantsKeyEvents, TrackerFlag::kWantsIdleEvents})
{}

void Tracker::Begin(PointT<int> const& /*point*/, bool* done)
{
    CaptureMouse(done);
    mFlags.Set(TrackerFlag::kTracking);
}

void Tracker::End()
{
    if (!IsTracking())
        return;
    mFlags.Clear(TrackerFlag::kTracking);
    ReleaseMouse();
}

void Tracker::Cancel()
{
    if (HasBeenCancelled())
        return;
    CancelSilently();
    OS_Tracker::Cancel();
}

void Tracker::EndWithoutRaising() noexcept
{
    kivui::ui::CallReportingErrors([this] { End(); });
}

} // namespace kivworkspace::workspace
