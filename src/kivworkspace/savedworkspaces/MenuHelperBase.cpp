/*
 * Takes a destroyed view out of each manager still alive, emptying its own list first so that
 * `RemoveMenuHelper` cannot disturb the loop.
 */
#include <kivworkspace/savedworkspaces/MenuHelperBase.h>

#include <kivworkspace/savedworkspaces/ManagerBase.h>

#include <utility>

namespace kivworkspace::workspace {

MenuHelperBase::~MenuHelperBase()
{
    for (ManagerRef const& manager : std::exchange(mManagers, {}))
    {
        if (manager)
            manager->RemoveMenuHelper(this);
    }
}

} // namespace kivworkspace::workspace
