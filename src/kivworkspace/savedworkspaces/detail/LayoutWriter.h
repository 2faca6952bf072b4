#pragma once

#include <kivworkspace/savedworkspaces/detail/LayoutFormat.h>

namespace kivworkspace::workspace {

class TopLevelWindow;

/// How panel groups are written: as they stand, or as if each had just been closed.
enum class StoreAs
{
    kFrame,
    kProxy
};

/// Writes one window's list.
void StoreTopLevelFrame(TopLevelWindow const& window, PropList& list, StoreAs form);

} // namespace kivworkspace::workspace
