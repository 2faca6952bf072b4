#pragma once

#include <kivworkspace/savedworkspaces/TabPanelPool.h>
#include <kivworkspace/savedworkspaces/detail/LayoutFormat.h>

namespace kivworkspace::workspace {

class TopLevelWindow;

/// See `RestoreWorkspace`.
struct WindowRestoreOptions
{
    bool applyPlacement = true;
    bool restoreMaximized = false;
    bool forceRelayout = false;
};

/// Fills and shows an empty window, from a list that `format::IsValidWindow` accepts.
void RestoreTopLevelFrame(TopLevelWindow& window, PropList const& list, TabPanelPool& pool,
                          WindowRestoreOptions const& options);

} // namespace kivworkspace::workspace
