#pragma once

namespace kivworkspace::sharedui {

/// Where a switcher bar's tabs lie in its rectangle.
enum class WorkspaceSwitcherAlignment
{
    /// The drag handle follows the tabs, and the bar grows to both sides.
    kCenter = 0,
    /// The drag handle comes before the tabs.
    kRight = 1
};

} // namespace kivworkspace::sharedui
