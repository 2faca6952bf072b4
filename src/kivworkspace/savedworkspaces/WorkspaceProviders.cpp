#include <kivworkspace/savedworkspaces/WorkspaceProviders.h>

#include <algorithm>

namespace kivworkspace::workspace {

void SystemWorkspaceProviderBase::GetWorkspaces(std::vector<std::u16string>& names)
{
    names = mNames;
}

bool SystemWorkspaceProviderBase::FindWorkspace(std::u16string const& name) const
{
    return std::ranges::find(mNames, name) != mNames.end();
}

void SystemWorkspaceProviderBase::InitWorkspaceNameList(std::vector<std::u16string> const& names)
{
    mNames = names;
}

} // namespace kivworkspace::workspace
