#pragma once

#include <kivworkspace/Common.h>

#include <string>
#include <vector>

namespace quelm {
class SupplierInterface;
}

namespace kivui::ui {
class UI_Node;
}

namespace kivworkspace::workspace {
class ManagerBase;
class Workspace;
} // namespace kivworkspace::workspace

/// The workspace commands with their dialogs, for a host's menus and its overrides of the `DoWorkspaceCmd…` hooks.
/// Dialogs open over the window of `parent`, which may be null. The manager's errors pass through.
/// `ShowEditWorkspacesDialog` is with its dialog, in `switcher/WorkspaceSwitcherDialog.h`.
namespace kivworkspace::workspaceutils {

/// Asks for a name, and before it replaces a workspace. False when the user cancels the name.
KIVWORKSPACE_API bool RequestCreateNewWorkspace(quelm::SupplierInterface const* supplier,
                                                intrusive_ptr<kivui::ui::UI_Node> parent,
                                                workspace::ManagerBase& manager);

/// Offers every workspace that can be deleted but the current one. True when one was deleted.
KIVWORKSPACE_API bool ChooseDeleteWorkspace(quelm::SupplierInterface const* supplier,
                                            intrusive_ptr<kivui::ui::UI_Node> parent, workspace::ManagerBase& manager);

/// Reverts without asking. False when no workspace is current.
KIVWORKSPACE_API bool ConfirmRevertCurrWorkspace(quelm::SupplierInterface const* supplier,
                                                 intrusive_ptr<kivui::ui::UI_Node> parent,
                                                 workspace::ManagerBase& manager);

/// Makes the arrangement on screen what the current workspace reverts to. False when no workspace is current.
KIVWORKSPACE_API bool SaveCurrentWorkspace(quelm::SupplierInterface const* supplier,
                                           intrusive_ptr<kivui::ui::UI_Node> parent, workspace::ManagerBase& manager);

/// Lets the user pick one of the names. False when the user cancels, or there is none.
KIVWORKSPACE_API bool GetWorkspaceNameForDelete(quelm::SupplierInterface const* supplier,
                                                intrusive_ptr<kivui::ui::UI_Node> parent,
                                                std::vector<std::u16string> names, std::u16string& chosen);
/// The same over the workspace's main window.
KIVWORKSPACE_API bool GetWorkspaceNameForDelete(workspace::Workspace& workspace, std::vector<std::u16string> names,
                                                std::u16string& chosen);

} // namespace kivworkspace::workspaceutils
