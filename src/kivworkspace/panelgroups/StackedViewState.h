#pragma once

#include <kivworkspace/Common.h>

namespace kivworkspace::workspace {

/// The bits of a panel group's look. Their values are stored in saved workspaces.
enum StackedViewComponentFlag : unsigned int
{
    kStacked = 1,
    kSolo = 2,
    kSmallTabs = 4,
    kAllStackedViewFlags = kStacked | kSolo | kSmallTabs,
    /// Given to a constructor, this and any greater value stand for the default state of the class.
    kDefaultStackedView = 8
};

using StackedViewState = Flags<unsigned int>;

} // namespace kivworkspace::workspace
