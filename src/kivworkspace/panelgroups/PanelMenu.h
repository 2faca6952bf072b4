#pragma once

#include <kivui/utility/OS_Menu.h>

namespace kivworkspace::workspace {

class WorkspaceFrame;

/// The menu of a group's tab: the commands of `WorkspaceFrame` and, for the front tab, the panel's own.
kivui::utility::OS_MenuP BuildPanelMenu(WorkspaceFrame const& frame, unsigned int index);

/// The menu of a border element that can be minimized.
kivui::utility::OS_MenuP BuildBorderElementMenu(bool minimized);

} // namespace kivworkspace::workspace
