#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>

#include <memory>
#include <string>
#include <vector>

namespace kivworkspace::workspace {

class ManagerBase;
class Workspace;

/// A source of workspaces that ship with the host, which keeps it alive as long as the manager.
class KIVWORKSPACE_API WorkspaceProviderBase
{
public:
    virtual void GetWorkspaces(std::vector<std::u16string>& names) = 0;
    virtual ~WorkspaceProviderBase() = default;
};

/// Workspaces that the host describes in code.
class KIVWORKSPACE_API BuiltInWorkspaceProviderBase : public WorkspaceProviderBase
{
public:
    /// Whether the names are the localized texts of `GetWorkspaceStringKeys`. Files then store the key, so that a
    /// workspace keeps its arrangement when the language changes.
    virtual bool SupportsLocalizedWorkspaceNames() { return false; }
    virtual void GetWorkspaceStringKeys(std::vector<std::string>& /*keys*/) {}

    /// Null for a name that the provider does not know.
    virtual std::unique_ptr<WorkspaceBuilder> CreateWorkspaceBuilder(std::u16string const& name,
                                                                     Workspace& workspace) = 0;
};

/// Workspaces that the host ships as files in a folder. The manager fills in the names that it finds there.
class KIVWORKSPACE_API SystemWorkspaceProviderBase : public WorkspaceProviderBase
{
public:
    void GetWorkspaces(std::vector<std::u16string>& names) override;
    /// Empty for none.
    virtual std::u16string GetSystemWorkspaceFolder() = 0;
    virtual bool FindWorkspace(std::u16string const& name) const;

protected:
    void InitWorkspaceNameList(std::vector<std::u16string> const& names);

private:
    friend class ManagerBase;

    std::vector<std::u16string> mNames;
};

} // namespace kivworkspace::workspace
