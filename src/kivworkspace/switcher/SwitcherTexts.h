#pragma once

namespace kivworkspace::sharedui {

/// The command that both of the bar's menus end with.
inline constexpr char const* kEditWorkspacesKey =
    "$$$/kivworkspace/sharedui/WorkspacesPopup/WorkspaceEditWorkspaces=Edit Workspaces...";

} // namespace kivworkspace::sharedui
