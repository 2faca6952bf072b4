#pragma once

#include "support/docking/TestWorkspace.h"

/// The notation of `DockingTest`, for one window.
namespace test::arrangement {

/// Replaces what the window holds. Raises on text that is not an arrangement, and on a type that gives no panel.
void Build(TopLevelWindow& window, std::string_view text, StackedViewState groupFlags);

std::string Describe(TopLevelWindow const& window);

} // namespace test::arrangement
