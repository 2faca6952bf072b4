/*
 * Holds the capture window weakly and forwards mouse capture to it while it still exists.
 */
#include <kivworkspace/workspace/drag/OS_Tracker.h>

#include <kivui/ui/OS_Window.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::workspace {

OS_Tracker::OS_Tracker(kivui::ui::OS_Window* captureWindow) : mCaptureWindow(captureWindow) {}

void OS_Tracker::Cancel()
{
    kivui::ui::UI_NodeManager::Get().Beep();
}

void OS_Tracker::CaptureMouse(bool* done)
{
    // With no capture window `done` stays true, which tells the caller to release the tracker at
    // once.
    if (!mCaptureWindow)
        return;
    mCaptureWindow->UI_CaptureMouse();
    *done = false;
}

void OS_Tracker::ReleaseMouse()
{
    if (mCaptureWindow)
        mCaptureWindow->UI_ReleaseMouse();
}

} // namespace kivworkspace::workspace
