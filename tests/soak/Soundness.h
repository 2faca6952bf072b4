#pragma once

#include "support/docking/TestWorkspace.h"

namespace test::soak {

/// What holds between any two events, in mid-drag too: the trees are whole, the groups tile their windows, the tabs are
/// those of the panels, and Qt's widgets are where the nodes say.
void ExpectSoundWindows(Workspace const& workspace);

/// What holds once every button is up: nothing is left of a drag, and every window is within the user's reach.
void ExpectAtRest(Workspace const& workspace);

/// The tabs of all groups, and the panels of the border bars.
std::vector<TabPanel*> OpenPanels(Workspace const& workspace);

/// In how many places the workspace has the panel: open, hidden in a group, or kept for a closed window.
int CountPlaces(Workspace const& workspace, TabPanel& panel);

} // namespace test::soak
