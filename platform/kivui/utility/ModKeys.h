#pragma once

#include <kivcore/utility/Flags.h>

#include <cstdint>

namespace kivui::utility {

enum class ModKey : std::uint8_t
{
    kAlt = 1,
    kMeta = 2,
    kControl = 4,
    kShift = 16,

    /// A tab drag offers no drop target; a header press opens or closes all sections.
    kNoDock = kControl,
    /// Inverts splitter snapping; toggles solo mode. Not Alt, which window managers take for themselves.
    kSnapInvert = kShift
};

using ModKeys = kivcore::utility::Flags<ModKey>;

/// The modifier keys as of the latest input event.
ModKeys GetCurrentModKeys();

} // namespace kivui::utility
