#pragma once

#include <kivworkspace/savedworkspaces/ManagerBase.h>
#include <kivworkspace/workspace/Workspace.h>

#include <QObject>

#include <set>
#include <vector>

namespace workbench {

/// The application's workspace. The switcher bar and the workspaces popup leave their commands to the host; this one
/// answers them with the library's own dialogs. It also tells the user of a workspace, or settings, that could not be
/// saved.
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

    /// Told once the manager is done, and only once for the same workspace and reason.
    void NotifyWorkspaceNotSaved(std::u16string const& name, kivcore::config::kiv_exception const& error) override;
    void NotifyManagerSettingsNotSaved(kivcore::config::kiv_exception const& error) override;
    /// Tells the user, in a moment, of something that could not be saved; only once for the same text.
    void TellNotSaved(std::u16string problem);
    /// Tells at once what is still untold: at the quit there is no later.
    void TellUnsaved();

private:
    template <typename Command>
    void Run(Command command);

    kivworkspace::workspace::ManagerRef mManager;
    std::vector<std::u16string> mUntold;
    std::set<std::u16string> mTold;
    /// Takes a telling that is still to come with it when the workspace goes.
    QObject mTeller;
};

} // namespace workbench
