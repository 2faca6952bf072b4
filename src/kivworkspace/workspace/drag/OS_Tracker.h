#pragma once

#include <kivworkspace/Common.h>

#include <kivcore/utility/WeakRef.h>

namespace kivui::ui {
class KeyboardEvent;
struct OS_Event;
class OS_Window;
} // namespace kivui::ui

namespace kivworkspace::workspace {

/// Runs one drag, from the press that starts it to the release that ends it. Points are in screen coordinates.
class KIVWORKSPACE_API OS_Tracker
{
public:
    virtual ~OS_Tracker() = default;

    OS_Tracker(OS_Tracker const&) = delete;
    OS_Tracker& operator=(OS_Tracker const&) = delete;

    virtual bool WantsKeyEvents() const = 0;
    virtual bool WantsIdleEvents() const = 0;

    /// The caller sets `done` to true beforehand, and releases the tracker at once if it still is afterwards.
    virtual void Begin(PointT<int> const& point, bool* done) = 0;
    /// `key` is null for a move of the pointer.
    virtual void Continue(PointT<int> const& point, kivui::ui::KeyboardEvent const* key) = 0;
    /// Does the work that ends the drag. Only the first call counts.
    virtual void End() = 0;

    virtual void DoIdleEvent(kivui::ui::OS_Event const& event) = 0;
    virtual void DoKeyEvent(kivui::ui::KeyboardEvent const& event) = 0;

    /// Sounds the warning beep. It ends nothing: whoever sees `HasBeenCancelled` releases the tracker.
    virtual void Cancel();
    virtual bool HasBeenCancelled() const = 0;

    void CaptureMouse(bool* done);
    /// Leaves alone a capture that somebody else has taken since.
    void ReleaseMouse();

protected:
    explicit OS_Tracker(kivui::ui::OS_Window* captureWindow);

private:
    kivcore::utility::WeakRef<kivui::ui::OS_Window> mCaptureWindow;
};

} // namespace kivworkspace::workspace
