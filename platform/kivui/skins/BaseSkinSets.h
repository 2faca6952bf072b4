#pragma once

#include <kivui/skins/core/SkinSet.h>

namespace kivui::skins {

/// The skins of this layer's own controls, which the sets "V4" and "V5" start with.
core::SkinMap BuildV4ControlSkinMap();
core::SkinMap BuildV5ControlSkinMap();

} // namespace kivui::skins
