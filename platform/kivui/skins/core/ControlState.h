#pragma once

#include <kivcore/utility/Flags.h>

namespace kivui::skins::core {

/// How a control is to be drawn.
enum class ControlState : unsigned
{
    /// Pressed, latched or selected.
    kDown = 1,
    /// Under the pointer.
    kHot = 2,
    kDisabled = 4,
    kFocused = 8
};
using ControlStateFlags = kivcore::utility::Flags<ControlState>;

} // namespace kivui::skins::core
