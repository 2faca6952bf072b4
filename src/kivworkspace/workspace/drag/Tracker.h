#pragma once

#include <kivworkspace/workspace/drag/OS_Tracker.h>

#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::workspace {

class Workspace;

enum class TrackerFlag : unsigned char
{
    kWantsKeyEvents = 1,
    kWantsIdleEvents = 2,
    kTracking = 4,
    kCancelled = 8
};

/// What the workspace's trackers share. The mouse is captured on the main window, which outlives every drag, and no
/// view changes its mouse-over state while a tracker exists.
class KIVWORKSPACE_API Tracker : public OS_Tracker
{
public:
    bool WantsKeyEvents() const override { return mFlags.Test(TrackerFlag::kWantsKeyEvents); }
    bool WantsIdleEvents() const override { return mFlags.Test(TrackerFlag::kWantsIdleEvents); }
    bool HasBeenCancelled() const override { return mFlags.Test(TrackerFlag::kCancelled); }
    /// True from the capture of the mouse until `End`.
    bool IsTracking() const { return mFlags.Test(TrackerFlag::kTracking); }

    void Begin(PointT<int> const& point, bool* done) override;
    void End() override;
    void Cancel() override;
    void DoIdleEvent(kivui::ui::OS_Event const&) override {}
    void DoKeyEvent(kivui::ui::KeyboardEvent const&) override {}

protected:
    /// Of the flags only the two wishes count.
    Tracker(Workspace* workspace, Flags<TrackerFlag> flags);

    void CancelSilently() { mFlags.Set(TrackerFlag::kCancelled); }

    /// `End` for a destructor: an error is shown to the user instead of raised.
    void EndWithoutRaising() noexcept;

private:
    Flags<TrackerFlag> mFlags;
    kivui::ui::UI_NodeManager::SuspendMouseOverUpdates mMouseOverSuspension;
};

/// Raises a counter for the length of a scope.
class [[nodiscard]] ScIncDec
{
public:
    explicit ScIncDec(unsigned int& counter) : mCounter(counter) { ++mCounter; }
    ~ScIncDec() { --mCounter; }

    ScIncDec(ScIncDec const&) = delete;
    ScIncDec& operator=(ScIncDec const&) = delete;

private:
    unsigned int& mCounter;
};

} // namespace kivworkspace::workspace
