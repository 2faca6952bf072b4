#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/OS_Window.h>

namespace kivworkspace::workspace {

class OS_TopLevelWindow;
class OS_Tracker;

using kivui::ui::OS_EventFunction;

/// Identifies one of the host's modules. The workspace only keeps it for the host.
using ModuleHandle = void const*;

/// The part of the workspace that knows the host's application window.
class KIVWORKSPACE_API OS_Workspace : public kivui::ui::UI_Container
{
public:
    /// Makes the host's window the main window of the workspace, which exists when this returns.
    void AttachToClientApp(kivui::ui::PlatformWindow* appWindow, OS_EventFunction eventFunction = nullptr);
    void AttachToClientApp(ModuleHandle appInstance, ModuleHandle resourceInstance,
                           kivui::ui::PlatformWindow* appWindow, OS_EventFunction eventFunction);

    ModuleHandle GetAppInst() const { return mAppInstance; }
    ModuleHandle GetResInst() const { return mResourceInstance; }
    kivui::ui::PlatformWindow* GetAppWindow() const { return mAppWindow; }

    /// The workspace window that the pointer would hit at a screen point. Overlays and drag windows are looked through.
    OS_TopLevelWindow* GetTopLevelWindowFromPos(PointT<int> const& screenPoint) const;

    virtual void CreateMainTopLevelWindow(OS_EventFunction eventFunction) = 0;

    /// The tracker of the drag under way, or null.
    virtual OS_Tracker* GetTracker() const = 0;

    /// Ends the drag under way, if there is one. Unless it is cancelled, a dragged tab drops.
    virtual void ReleaseTracker(bool cancel) = 0;

    /// Hands the drag under way a pointer move, and releases the tracker if it gave up.
    virtual void ContinueTracker(PointT<int> const& screenPoint) = 0;

    /// The host's wish that all its windows look active together. Captions are the window manager's to draw, so the
    /// switch is only kept.
    static bool IsSyncWindowActivationEnabled();
    static void SetIsSyncWindowActivationEnabled(bool enabled);

protected:
    OS_Workspace() = default;

private:
    ModuleHandle mAppInstance = nullptr;
    ModuleHandle mResourceInstance = nullptr;
    kivui::ui::PlatformWindow* mAppWindow = nullptr;
};

} // namespace kivworkspace::workspace
