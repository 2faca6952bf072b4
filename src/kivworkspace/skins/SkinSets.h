#pragma once

#include <kivworkspace/Common.h>

#include <kivui/skins/core/SkinSet.h>

namespace kivworkspace::skins {

/// The sets of the workspace switcher's controls; the parent of each is "V4" or "V5".
inline constexpr char const* kV4SwitcherSetName = "V4_WORKSPACESWITCHER";
inline constexpr char const* kV4TabOverflowSetName = "V4_WORKSPACETABOVERFLOW";
inline constexpr char const* kV4DialogTreeSetName = "V4_WORKSPACEDIALOGTREE";
inline constexpr char const* kV5SwitcherSetName = "V5_WORKSPACESWITCHER";
inline constexpr char const* kV5TabOverflowSetName = "V5_WORKSPACETABOVERFLOW";
inline constexpr char const* kV5DialogTreeSetName = "V5_WORKSPACEDIALOGTREE";

/// Building a map makes and registers the skins in it.
KIVWORKSPACE_API kivui::skins::core::SkinMap BuildV4BaseSkinMap();
KIVWORKSPACE_API kivui::skins::core::SkinMap BuildV4SwitcherSkinMap();
KIVWORKSPACE_API kivui::skins::core::SkinMap BuildV4TabOverflowSkinMap();
KIVWORKSPACE_API kivui::skins::core::SkinMap BuildV4DialogTreeSkinMap();
KIVWORKSPACE_API kivui::skins::core::SkinMap BuildV5BaseSkinMap();
KIVWORKSPACE_API kivui::skins::core::SkinMap BuildV5SwitcherSkinMap();
KIVWORKSPACE_API kivui::skins::core::SkinMap BuildV5TabOverflowSkinMap();
KIVWORKSPACE_API kivui::skins::core::SkinMap BuildV5DialogTreeSkinMap();

/// Adds the library's skins to "V4", and registers those of its sub-sets that the host has not registered itself.
void RegisterLibrarySkinSets();
/// The same for "V5".
void RegisterWorkspaceSkinSets();

} // namespace kivworkspace::skins
