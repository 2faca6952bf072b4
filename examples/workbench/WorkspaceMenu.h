#pragma once

#include "Application.h"

#include <kivworkspace/savedworkspaces/PlatformMenuHelper.h>

#include <kivui/utility/qt/MenuBinding.h>

namespace workbench {

/// Window > Workspace: the library keeps the list of workspaces at its top, above the host's commands.
class WorkspaceMenu : public Feature
{
public:
    explicit WorkspaceMenu(Application& application);

private:
    std::unique_ptr<ws::PlatformMenuHelperBase> mHelper;
    std::unique_ptr<kivui::qt::MenuBinding> mBinding;
};

} // namespace workbench
