/*
 * Turns a live workspace into a property list and back, and edits the name or the first window's
 * rectangle in such a list without a workspace. Saving writes each window under a numbered key,
 * then the count that restoring needs to find them. Restoring checks the list first, fills windows
 * in that order from one shared pool of panels, and clears away what was not used.
 */
#include <kivworkspace/savedworkspaces/LayoutData.h>

#include <kivworkspace/savedworkspaces/detail/LayoutFormat.h>
#include <kivworkspace/savedworkspaces/detail/LayoutReader.h>
#include <kivworkspace/savedworkspaces/detail/LayoutWriter.h>
#include <kivworkspace/savedworkspaces/detail/Rearrangement.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/MonitorInfo.h>

namespace kivworkspace::workspace {

void SaveWorkspace(Workspace const& workspace, PropList& data, std::u16string const& userName)
{
    data.SetValue(format::kVersion, std::string(format::kCurrentVersion));
    if (!userName.empty())
        ChangeWorkspaceUserName(data, userName);
    workspace.KIV_GetMonitorInfo()->SaveToPropList(data.NewSubList(format::kMonitors));

    auto const windows = workspace.GetTopLevelWindows();
    // Three windows get the indices 0, 1 and 2 and a count of 3. SetMainWindowGlobalRect relies on
    // index 0 being there.
    for (std::size_t i = 0; i < windows.size(); ++i)
        StoreTopLevelFrame(*windows[i], data.NewSubList(format::IndexedKey(format::kWindowPrefix, i)), StoreAs::kFrame);
    data.SetValue(format::kWindowCount, static_cast<int>(windows.size()));

    workspace.SaveWorkspaceData(data.NewSubList(format::kRemovedWindows));
}

bool RestoreWorkspace(Workspace& workspace, PropList const& data, bool applyMainPlacement, bool restoreMaximized,
                      bool forceRelayout)
{
    workspace.NotifyRestoreWorkspaceBegin();
    kivui::ui::UI_NodeManager::GroupingFocusChanges const grouping;
    // Has to come before the Rearrangement, so that refused data leaves the windows and panels
    // untouched.
    if (auto const fault = format::FindFault(data))
        ThrowWorkspaceError(*fault);

    Rearrangement rearrangement(workspace);
    for (PropList const* list : format::GetNumberedLists(data, format::kWindowPrefix, format::kWindowCount))
    {
        rearrangement.FillNextWindow([&](TopLevelWindow& window) {
            RestoreTopLevelFrame(window, *list, rearrangement.GetPool(),
                                 {.applyPlacement = applyMainPlacement || !window.IsMain(),
                                  .restoreMaximized = restoreMaximized,
                                  .forceRelayout = forceRelayout});
        });
    }
    // The records are optional. They draw on the same pool as the windows, so they must be read
    // before the panels left in it are orphaned.
    if (PropList const* const records = data.GetSubList(format::kRemovedWindows))
        workspace.ReadWorkspaceData(*records, rearrangement.GetPool());

    rearrangement.RemoveUnusedWindows();
    rearrangement.OrphanUnusedPanels();

    if (TopLevelWindow* const main = workspace.GetMainTopLevelWindow())
        main->Activate(/*focusFront=*/true);
    workspace.NotifyRestoreWorkspaceEnd();
    // Failure is reported by an exception, never by false.
    return true;
}

// A list without a version, such as an empty one, counts as incompatible. Folder scans use this to
// pass over files that gave no data.
bool IsCompatibleVersion(PropList const& data)
{
    auto const* const version = data.Find<std::string>(format::kVersion);
    return version && *version == format::kCurrentVersion;
}

std::u16string GetWorkspaceUserName(PropList const& data)
{
    return data.GetValueOr(format::kUserName, std::u16string());
}

void ChangeWorkspaceUserName(PropList& data, std::u16string const& userName)
{
    data.SetValue(format::kUserName, userName);
}

void SetMainWindowGlobalRect(PropList& data, RectT<int> const& rect)
{
    // Both checks come before the first change, so a list that is refused stays as it was.
    PropList* const window = data.GetSubList(format::IndexedKey(format::kWindowPrefix, 0));
    if (!data.HasKey(format::kVersion) || !window)
        ThrowWorkspaceError(WorkspaceError::kInvalidWorkspace);

    window->SetValue(format::kRect, std::vector{rect.x, rect.y, rect.width, rect.height});
    // A saved placement left in the list would compete with the new rectangle.
    window->RemoveKey(format::kPlacement);
}

} // namespace kivworkspace::workspace
