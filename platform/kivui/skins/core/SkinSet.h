#pragma once

#include <kivui/skins/core/SkinBase.h>

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

namespace kivui::skins::core {

/// Skin names by the run-time type name of the control.
using SkinMap = std::map<std::string, std::string, std::less<>>;

template <typename Control>
std::string_view GetControlTypeName()
{
    static std::string_view const name = typeid(Control).name();
    return name;
}

/// Says which skin dresses which type of control. What it leaves open, its parent decides.
class SkinSet
{
public:
    SkinSet(std::string name, SkinMap skins, SkinSet const* parent);

    std::string const& GetName() const { return mName; }
    SkinSet const* GetParent() const { return mParent; }

    /// Replaces earlier entries for the same controls.
    void AddSkinsToSet(SkinMap const& skins);

    /// The map, which may be null, overrides the set. Null when nobody names a registered skin.
    SkinBase const* GetSkinWithMap(std::string_view controlType, SkinMap const* map) const;

private:
    std::string mName;
    SkinMap mSkins;
    SkinSet const* mParent;
};

} // namespace kivui::skins::core
