#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::workspace {

/// A node manager for a host that has none of its own.
class KIVWORKSPACE_API WorkspaceUIManager : public kivui::ui::OS_NodeManager
{};

} // namespace kivworkspace::workspace
