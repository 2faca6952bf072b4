#pragma once

#include <kivcore/utility/Strings.h>

namespace kivworkspace::workspace {

/// A workspace's name as menus and popups show it: a very long one is shortened in the middle.
inline std::u16string GetWorkspaceLabel(std::u16string_view name)
{
    constexpr std::size_t kMaxLength = 100;
    constexpr double kTailFraction = 0.25;
    return kivcore::utility::TruncateUIStringInMiddle(name, kMaxLength, kTailFraction);
}

} // namespace kivworkspace::workspace
