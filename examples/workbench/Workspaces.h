#pragma once

#include "Arrangements.h"

#include <kivworkspace/savedworkspaces/Manager.h>

#include <optional>

namespace workbench {

/// Owns the workspace manager, and has the application start as it was left. The library stores the workspaces and the
/// main window's placement; which workspace was the last one is the host's to remember.
class Workspaces : public Feature, private ws::MenuHelperBase
{
public:
    explicit Workspaces(Application& application);

    ws::Manager& GetManager() { return *mManager; }

    void Start() override;
    void Shown() override;
    void Stop() override;

private:
    void RebuildMenu() override {}
    void NewActiveWorkspace(std::u16string const& name) override;

    /// Answers why the workspace cannot be opened, or nothing when it is open now.
    std::optional<std::u16string> TryToOpen(std::u16string const& name);
    void OpenLastWorkspace(std::u16string const& name);
    void OpenBuiltIn();

    Application& mApplication;
    BuiltInWorkspaces mBuiltIns;
    ShippedWorkspaces mShipped;
    std::unique_ptr<ws::Manager> mManager;
    /// What the user is told once there is a window to tell it in.
    std::u16string mStartProblem;
};

} // namespace workbench
