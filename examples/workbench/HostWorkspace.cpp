#include "HostWorkspace.h"

#include <kivworkspace/savedworkspaces/WorkspaceCommands.h>
#include <kivworkspace/switcher/WorkspaceSwitcherDialog.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

namespace workbench {

namespace commands = kivworkspace::workspaceutils;

template <typename Command>
void HostWorkspace::Run(Command command)
{
    if (mManager)
        command(GetDrawSupplier(), GetMainTopLevelWindow(), *mManager);
}

void HostWorkspace::DoWorkspaceCmdNew()
{
    Run(commands::RequestCreateNewWorkspace);
}

void HostWorkspace::DoWorkspaceCmdSave()
{
    Run(commands::SaveCurrentWorkspace);
}

void HostWorkspace::DoWorkspaceCmdDelete()
{
    Run(commands::ChooseDeleteWorkspace);
}

void HostWorkspace::DoWorkspaceCmdReset()
{
    Run(commands::ConfirmRevertCurrWorkspace);
}

void HostWorkspace::DoWorkspaceCmdEdit()
{
    Run(commands::ShowEditWorkspacesDialog);
}

} // namespace workbench
