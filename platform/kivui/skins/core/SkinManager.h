#pragma once

#include <kivui/skins/core/SkinSet.h>

namespace kivui::skins::core {

/// The two sets that always exist. "V5" is the default, and "V4" its parent.
inline constexpr char const* kV4SetName = "V4";
inline constexpr char const* kV5SetName = "V5";

/// The process's skins and skin sets. For the UI thread.
class SkinManager
{
public:
    /// The skin stays its caller's, and must live for as long as anything is drawn.
    static void RegisterSkin(SkinBase const* skin);
    static SkinBase const* FindSkin(std::string_view name);

    /// Raises when the name is taken or the parent is unknown. The empty parent name means none.
    static SkinSet* RegisterSet(std::string const& name, SkinMap const& skins, std::string const& parentName);
    static bool SetExists(std::string_view name);
    /// Null for an unknown name.
    static SkinSet* RetrieveSet(std::string_view name);

    /// The set of every node that has none of its own; never null.
    static SkinSet const* GetDefaultSet();
    /// Raises for an unknown name. Tells the theme's listeners, so that everything is drawn anew.
    static void SetDefaultSet(std::string const& name);
};

/// The control's skin in a set (null means the default set), or null.
template <typename Control>
SkinInterface<Control> const* GetSkinForControl(SkinSet const* set = nullptr, SkinMap const* map = nullptr)
{
    SkinSet const* const used = set ? set : SkinManager::GetDefaultSet();
    return dynamic_cast<SkinInterface<Control> const*>(used->GetSkinWithMap(GetControlTypeName<Control>(), map));
}

/// Makes the skin the control's in the map.
template <typename Control>
void AddSkinToMap(SkinMap& map, SkinInterface<Control> const& skin)
{
    map[std::string(GetControlTypeName<Control>())] = skin.GetSkinName();
}

} // namespace kivui::skins::core
