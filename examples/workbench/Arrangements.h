#pragma once

#include "Application.h"

#include <kivworkspace/savedworkspaces/WorkspaceProviders.h>

namespace workbench {

/// The workspaces that are described in code. The first is the one that a new user sees.
class BuiltInWorkspaces : public ws::BuiltInWorkspaceProviderBase
{
public:
    void GetWorkspaces(std::vector<std::u16string>& names) override;
    std::unique_ptr<ws::WorkspaceBuilder> CreateWorkspaceBuilder(std::u16string const& name,
                                                                 ws::Workspace& workspace) override;
};

/// The workspaces that ship as files, in a folder beside the program.
class ShippedWorkspaces : public ws::SystemWorkspaceProviderBase
{
public:
    std::u16string GetSystemWorkspaceFolder() override;
};

} // namespace workbench
