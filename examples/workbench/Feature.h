#pragma once

namespace workbench {

/// One part of the application, showing one part of the library. Its constructor registers tab creators and adds menu
/// items, once the workspace is attached and before any panel exists. `Application::AddFeatures` lists them all.
class Feature
{
public:
    virtual ~Feature() = default;

    /// Every feature exists; the main window is not shown yet. Called in the order of the list.
    virtual void Start() {}
    /// The main window has been shown.
    virtual void Shown() {}
    /// The user wants to quit. False keeps the application running.
    virtual bool AllowQuit() { return true; }
    /// The application ends; its windows are still as the user left them. Called once, in reverse order.
    virtual void Stop() {}
};

} // namespace workbench
