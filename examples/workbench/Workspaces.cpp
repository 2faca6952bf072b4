/*
 * Restores the last workspace at start, falls back to a built-in one, and saves the current one at
 * the end. The constructor sets up the manager, Start() opens a workspace, and Shown() reports a
 * problem that Start() could only note down. The name of the active workspace is kept in a
 * preference file, which NewActiveWorkspace() rewrites and the next Start() reads.
 */
#include "Workspaces.h"

#include "panels/DocumentPanels.h"

#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivcore/debug/Trace.h>
#include <kivcore/filesupport/File.h>
#include <kivui/dialogs/UI_MessageBox.h>

namespace workbench {

namespace {

using kivcore::config::kiv_exception;
using kivcore::filesupport::Dir;
using kivcore::filesupport::File;

File GetLastWorkspaceFile()
{
    return File(Dir::PrefDir(), u"LastWorkspace");
}

/// Empty at the first start.
std::u16string ReadLastWorkspaceName()
{
    try
    {
        return kivcore::utility::UTF8to16(GetLastWorkspaceFile().ReadAll());
    }
    catch (kiv_exception const&)
    {
        return {};
    }
}

} // namespace

Workspaces::Workspaces(Application& application) : mApplication(application)
{
    std::u16string userFolder, archiveFolder, settingsFile;
    kivworkspace::workspaceutils::GetWorkspaceDirs(/*subFolder=*/{}, userFolder, archiveFolder, settingsFile);
    // The manager is given pointers to mBuiltIns and mShipped. Both are declared before mManager,
    // so they are destroyed after it.
    mManager = std::make_unique<ws::Manager>(application.GetWorkspace(), userFolder, archiveFolder, settingsFile,
                                             &mBuiltIns, &mShipped, /*sizeMainFrame=*/false);
    mManager->Initialize();
    // Registering as a menu helper is what connects NewActiveWorkspace() to the manager. There is
    // no menu here to rebuild, so RebuildMenu() is empty.
    mManager->AddMenuHelper(this);
    application.GetWorkspace().SetManager(*mManager);
}

void Workspaces::Start()
{
    if (std::u16string const last = ReadLastWorkspaceName(); !last.empty())
    {
        mManager->ApplyDefaultMainWindowSize();
        OpenLastWorkspace(last);
    }
    // Covers both a first start, with no name on file, and a last workspace that could not be
    // opened.
    if (!mManager->HasCurrentWorkspace())
    {
        OpenBuiltIn();
        ws::Workspace& workspace = mApplication.GetWorkspace();
        workspace.SetFocusedTabPanel(ws::WorkspaceUtils::FindFirstTabOfType(workspace, tabtype::kSketch));
    }
}

void Workspaces::OpenLastWorkspace(std::u16string const& name)
{
    // The manager passes over a file that it cannot make out, and would quietly start such a built-in afresh.
    std::optional<std::u16string> const reason = mManager->FindEntryByType(name, ws::Manager::EntryType::kWorkspace)
                                                     ? TryToOpen(name)
                                                     : u"Its file is missing or damaged.";
    // Kept for Shown(), because a message needs the main window as its parent.
    if (reason)
        mStartProblem = u"The workspace “" + name + u"” could not be read. " + *reason +
                        u"\n\nNothing has been deleted. Workbench starts with a built-in workspace instead.";
}

// Tries the built-in names in their given order and stops at the first that opens; an empty answer
// from TryToOpen() means success. The fallback uses the first name, so the list must not be empty.
void Workspaces::OpenBuiltIn()
{
    std::vector<std::u16string> names;
    mBuiltIns.GetWorkspaces(names);
    for (std::u16string const& name : names)
    {
        if (mManager->HasNamedWorkspace(name) && !TryToOpen(name))
            return;
    }

    // Built without the manager, the arrangement belongs to no workspace, so it overwrites no file.
    mBuiltIns.CreateWorkspaceBuilder(names.front(), mApplication.GetWorkspace())->BuildWorkspace();
}

// Turns only kiv_exception into a text; other exceptions pass through to the caller.
std::optional<std::u16string> Workspaces::TryToOpen(std::u16string const& name)
{
    try
    {
        mManager->SetCurrentWorkspace(name);
        return std::nullopt;
    }
    catch (kiv_exception const& error)
    {
        return error.GetText();
    }
}

void Workspaces::Shown()
{
    if (!mStartProblem.empty())
        kivui::dialogs::messagebox::ShowCaution(u"Workspace", mStartProblem,
                                                mApplication.GetWorkspace().GetMainTopLevelWindow());
}

// Unsaved work is reported last, after the workspace and the manager's settings have been written.
void Workspaces::Stop()
{
    mManager->SaveWorkspace(mManager->GetCurrentWorkspace());
    mManager->FlushManagerSettings();
    mApplication.GetWorkspace().TellUnsaved();
}

void Workspaces::NewActiveWorkspace(std::u16string const& name)
{
    try
    {
        GetLastWorkspaceFile().WriteAtomically(kivcore::utility::UTF16to8(name));
    }
    catch (kiv_exception const& error)
    {
        // Not worth failing the switch for, but the next start is not to surprise the user.
        kivcore::debug::TraceLine("Workbench", kivcore::debug::kTraceErrors, error.what());
        // Reads the file again to say what the next start will really open. If it still holds
        // "Painting" when the switch to "Review" cannot be recorded, the message names "Painting".
        std::u16string const last = ReadLastWorkspaceName();
        std::u16string const next = last.empty() ? u"a built-in workspace" : u"“" + last + u"”";
        mApplication.GetWorkspace().TellNotSaved(
            u"Which workspace is open could not be saved, so Workbench starts with " + next + u" next time. " +
            error.GetText());
    }
}

} // namespace workbench
