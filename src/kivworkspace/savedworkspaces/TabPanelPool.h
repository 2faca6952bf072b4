#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/workspace/TabPanel.h>

#include <list>
#include <string>

namespace kivworkspace::workspace {

class TopLevelWindow;
class Workspace;
class WorkspaceFrameBase;

/// Panels that wait for a place in a new arrangement, oldest first. Reusing them is what keeps a panel's live content
/// across a switch of workspaces.
using TabPanelPool = std::list<intrusive_ptr<TabPanel>>;

/// Takes every panel of the workspace, shown or hidden, out of its group and into the pool.
KIVWORKSPACE_API void CollectAllTabPanels(Workspace& workspace, TabPanelPool& pool);

/// Takes the hidden panels of one window's groups into the pool.
void CollectHiddenTabs(TopLevelWindow& window, TabPanelPool& pool);

/// The first pooled panel of the type, else a new one made for `group`; null when the type has no creator either.
KIVWORKSPACE_API intrusive_ptr<TabPanel> TakeOrCreateTabPanel(Workspace& workspace, WorkspaceFrameBase* group,
                                                              std::string const& tabType, TabPanelPool& pool);

} // namespace kivworkspace::workspace
