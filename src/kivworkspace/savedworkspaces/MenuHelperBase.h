#pragma once

#include <kivworkspace/Common.h>

#include <kivcore/utility/WeakRef.h>

#include <string>
#include <vector>

namespace kivworkspace::workspace {

class ManagerBase;

/// A view of the list of workspaces, such as a menu. It leaves its managers when it is destroyed, which may happen
/// before or after they are, and even inside a notification.
class KIVWORKSPACE_API MenuHelperBase
{
public:
    MenuHelperBase() = default;
    /// A copy is registered nowhere.
    MenuHelperBase(MenuHelperBase const&) {}
    MenuHelperBase& operator=(MenuHelperBase const&) { return *this; }
    virtual ~MenuHelperBase();

    /// The list may have changed: read it again.
    virtual void RebuildMenu() = 0;
    /// The name is empty when no workspace is active.
    virtual void NewActiveWorkspace(std::u16string const& name) = 0;

private:
    friend class ManagerBase;

    std::vector<kivcore::utility::WeakRef<ManagerBase>> mManagers;
};

} // namespace kivworkspace::workspace
