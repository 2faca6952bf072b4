#pragma once

#include <kivworkspace/savedworkspaces/ManagerBase.h>
#include <kivworkspace/workspace/Workspace.h>

namespace workbench {

/// The application's workspace. The switcher bar and the workspaces popup leave their commands to the host; this one
/// answers them with the library's own dialogs.
class HostWorkspace : public kivworkspace::workspace::Workspace
{
public:
    /// The commands do nothing until there is a manager.
    void SetManager(kivworkspace::workspace::ManagerBase& manager) { mManager = &manager; }

    void DoWorkspaceCmdNew() override;
    void DoWorkspaceCmdSave() override;
    void DoWorkspaceCmdDelete() override;
    void DoWorkspaceCmdReset() override;
    void DoWorkspaceCmdEdit() override;

private:
    template <typename Command>
    void Run(Command command);

    kivworkspace::workspace::ManagerRef mManager;
};

} // namespace workbench
