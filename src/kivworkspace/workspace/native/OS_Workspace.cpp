#include <kivworkspace/workspace/native/OS_Workspace.h>

#include <kivworkspace/workspace/native/OS_TopLevelWindow.h>

namespace kivworkspace::workspace {

using namespace kivui::ui;

namespace {

bool gSyncWindowActivation = false;

} // namespace

void OS_Workspace::AttachToClientApp(PlatformWindow* appWindow, OS_EventFunction eventFunction)
{
    AttachToClientApp(/*appInstance=*/nullptr, /*resourceInstance=*/nullptr, appWindow, eventFunction);
}

void OS_Workspace::AttachToClientApp(ModuleHandle appInstance, ModuleHandle resourceInstance, PlatformWindow* appWindow,
                                     OS_EventFunction eventFunction)
{
    mAppInstance = appInstance;
    mResourceInstance = resourceInstance;
    mAppWindow = appWindow;
    CreateMainTopLevelWindow(eventFunction);
}

OS_TopLevelWindow* OS_Workspace::GetTopLevelWindowFromPos(PointT<int> const& screenPoint) const
{
    auto* window = dynamic_cast<OS_TopLevelWindow*>(OS_Window::UI_GetWindowFromPoint(screenPoint));
    return window && window->UI_GetParentContainer() == this ? window : nullptr;
}

bool OS_Workspace::IsSyncWindowActivationEnabled()
{
    return gSyncWindowActivation;
}

void OS_Workspace::SetIsSyncWindowActivationEnabled(bool enabled)
{
    gSyncWindowActivation = enabled;
}

} // namespace kivworkspace::workspace
