/*
 * Passes the workspace commands on to the library's dialogs, and gathers reports of failed saves
 * into one message. Reports go through `TellNotSaved`, which queues them for a timer;
 * `TellUnsaved` empties the queue, either from that timer or when called directly.
 */
#include "HostWorkspace.h"

#include <kivworkspace/savedworkspaces/WorkspaceCommands.h>
#include <kivworkspace/switcher/WorkspaceSwitcherDialog.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivcore/config/Error.h>
#include <kivui/dialogs/UI_MessageBox.h>

#include <QTimer>

namespace workbench {

// Gives each command the same three arguments, and does nothing while no manager is set.
template <typename Command>
void HostWorkspace::Run(Command command)
{
    if (mManager)
        command(GetDrawSupplier(), GetMainTopLevelWindow(), *mManager);
}

void HostWorkspace::DoWorkspaceCmdNew()
{
    Run(kivworkspace::workspaceutils::RequestCreateNewWorkspace);
}

void HostWorkspace::DoWorkspaceCmdSave()
{
    Run(kivworkspace::workspaceutils::SaveCurrentWorkspace);
}

void HostWorkspace::DoWorkspaceCmdDelete()
{
    Run(kivworkspace::workspaceutils::ChooseDeleteWorkspace);
}

void HostWorkspace::DoWorkspaceCmdReset()
{
    Run(kivworkspace::workspaceutils::ConfirmRevertCurrWorkspace);
}

void HostWorkspace::DoWorkspaceCmdEdit()
{
    Run(kivworkspace::workspaceutils::ShowEditWorkspacesDialog);
}

void HostWorkspace::NotifyWorkspaceNotSaved(std::u16string const& name, kivcore::config::kiv_exception const& error)
{
    TellNotSaved(u"The workspace “" + name + u"” could not be saved. " + error.GetText());
}

void HostWorkspace::NotifyManagerSettingsNotSaved(kivcore::config::kiv_exception const& error)
{
    TellNotSaved(u"Where the window is, and which workspaces are offered, could not be saved. " + error.GetText());
}

void HostWorkspace::TellNotSaved(std::u16string problem)
{
    // The whole text is the key, so the same workspace is reported again if the reason differs.
    if (!mTold.insert(problem).second)
        return;

    mUntold.push_back(std::move(problem));
    // Only the first entry starts a timer. Two failures in a row thus share one box, shown when
    // control is back in the event loop.
    if (mUntold.size() == 1)
        QTimer::singleShot(0, &mTeller, [this] { TellUnsaved(); });
}

void HostWorkspace::TellUnsaved()
{
    // A direct call may have emptied the queue before the timer fires.
    if (mUntold.empty())
        return;

    std::u16string text;
    // Emptied before the box opens, so that a problem reported while it is open starts a new
    // queue.
    for (std::u16string const& problem : std::exchange(mUntold, {}))
        text += problem + u"\n\n";
    text += u"What was saved before is still there, but the changes since are not kept.";
    kivui::dialogs::messagebox::ShowCaution(u"Workspace", text, GetMainTopLevelWindow());
}

} // namespace workbench
