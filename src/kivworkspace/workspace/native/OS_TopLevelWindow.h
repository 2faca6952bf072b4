#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/layout/LayoutManagerHostInterface.h>

#include <kivui/ui/OS_Window.h>

namespace kivcore::proplist {
class PropList;
}

namespace kivworkspace::workspace {

class OS_Workspace;

/// The native window behind a top-level window: the host's application window, or a tool window that it owns. It feeds
/// the drag under way with the pointer events that it captures, and saves and restores the window's placement.
class KIVWORKSPACE_API OS_TopLevelWindow : public LayoutManagerHostInterface, public kivui::ui::OS_Window
{
public:
    /// Stands for the application window.
    OS_TopLevelWindow(OS_Workspace* workspace, bool attach);

    /// A floating window; `rect` is in screen coordinates.
    OS_TopLevelWindow(OS_Workspace* workspace, OS_TopLevelWindow* owner, RectT<int> const& rect, bool construct);

    void ConstructOSWindow();
    void ConstructOSWindow(OS_TopLevelWindow* owner, RectT<int> const& rect);

    /// A tool window with a thin border, no caption and no owner.
    void ConstructOrphanOSWindow(RectT<int> const& rect);

    void SaveWindowStateData(kivcore::proplist::PropList& list) const;

    /// Answers false, and changes nothing, for an incomplete placement and for any but the application window.
    bool RestoreWindowStateData(kivcore::proplist::PropList const& list);

    /// Maximized, with a normal rectangle just inside the first monitor.
    void ApplyDefaultWindowState();

    /// While set, a restored placement leaves the window hidden.
    void SetDelayWindowVisibility(bool delay) { mDelayWindowVisibility = delay; }
    bool GetDelayWindowVisibility() const { return mDelayWindowVisibility; }

    /// Set when a placement that was applied hidden asked for a maximized window, which `UI_Show` then makes it. The
    /// host clears it.
    void SetDelayedShowMaximized(bool maximized) { mDelayedShowMaximized = maximized; }
    bool GetDelayedShowMaximized() const { return mDelayedShowMaximized; }

    /// Calls nest. An update that is asked for meanwhile is made when the last suspension ends.
    void SuspendRedraws(bool suspend) override;
    void UpdateNow() override;

    void UI_Show(bool show) override;
    void UI_HandleOSEvent(kivui::ui::OS_Event* event) override;

private:
    void ApplyWindowStateData(kivui::ui::WindowPlacement placement);
    bool AwaitsMaximizing() const;
    bool IsAppWindow() const;
    void SyncToolWindowEnablement(bool enabled);

    OS_Workspace* mOSWorkspace;
    int mRedrawSuspensions = 0;
    bool mUpdateIsDue = false;
    bool mDelayWindowVisibility = false;
    bool mDelayedShowMaximized = false;
};

} // namespace kivworkspace::workspace
