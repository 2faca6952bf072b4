#pragma once

#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>
#include <kivworkspace/savedworkspaces/detail/LayoutFormat.h>

namespace kivworkspace::workspace {

/// Fills a place with the panel group of a frame list. When none of its visible tabs yields a panel, the place gets a
/// placeholder for its closed tabs, or stays empty.
void RestoreFrame(TopLevelWindow& window, PropList const& list, BuildContext const& place);

/// Fills a place with the placeholder of a frame proxy list.
void RestoreFrameProxy(TopLevelWindow& window, PropList const& list, BuildContext const& place);

} // namespace kivworkspace::workspace
