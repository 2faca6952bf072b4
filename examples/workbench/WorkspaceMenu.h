#pragma once

#include "Application.h"

namespace workbench {

/// Lists the workspaces under the Window menu, and switches to the one that is picked.
class WorkspaceMenu : public Feature
{
public:
    explicit WorkspaceMenu(Application& application);
};

} // namespace workbench
