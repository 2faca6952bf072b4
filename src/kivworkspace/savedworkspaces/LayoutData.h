#pragma once

#include <kivworkspace/Common.h>

#include <string>

namespace kivcore::proplist {
class PropList;
}

// Layout data is the property list that describes one whole arrangement: every window with its tree of splitters and
// panel groups, each panel's own state, and the records of closed windows. It is what a workspace file holds.

namespace kivworkspace::workspace {

class Workspace;

/// Adds the workspace's arrangement to `data`, which is not cleared first. An empty name is left out.
KIVWORKSPACE_API void SaveWorkspace(Workspace const& workspace, kivcore::proplist::PropList& data,
                                    std::u16string const& userName);

/// Rebuilds the arrangement from layout data, reusing the windows and panels that exist. Data that is damaged or of
/// another version raises a `WorkspaceError` before anything changes; otherwise the answer is true.
///
/// Floating windows always take their saved placement, the main window only with `applyMainPlacement`.
/// `forceRelayout` lets fixed-size panels regain their size in a window that is placed by its rectangle alone.
KIVWORKSPACE_API bool RestoreWorkspace(Workspace& workspace, kivcore::proplist::PropList const& data,
                                       bool applyMainPlacement, bool restoreMaximized, bool forceRelayout);

KIVWORKSPACE_API bool IsCompatibleVersion(kivcore::proplist::PropList const& data);

/// Empty when the data has no name.
KIVWORKSPACE_API std::u16string GetWorkspaceUserName(kivcore::proplist::PropList const& data);
KIVWORKSPACE_API void ChangeWorkspaceUserName(kivcore::proplist::PropList& data, std::u16string const& userName);

/// Makes the first window open at `rect`, whatever placement was saved for it. Raises when the data has no window.
KIVWORKSPACE_API void SetMainWindowGlobalRect(kivcore::proplist::PropList& data, RectT<int> const& rect);

} // namespace kivworkspace::workspace
