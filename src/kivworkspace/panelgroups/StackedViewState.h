#pragma once

#include <kivworkspace/Common.h>

namespace kivworkspace::workspace {

/// The bits of a panel group's look. Their values are stored in saved workspaces.
enum class StackedViewComponentFlag : unsigned int
{
    kStacked = 1,
    kSolo = 2,
    kSmallTabs = 4
};

using StackedViewState = Flags<StackedViewComponentFlag>;

} // namespace kivworkspace::workspace
