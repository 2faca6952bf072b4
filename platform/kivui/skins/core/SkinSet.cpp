#include <kivui/skins/core/SkinSet.h>

#include <kivui/skins/core/SkinManager.h>

namespace kivui::skins::core {

namespace {

SkinBase const* FindIn(SkinMap const& map, std::string_view controlType)
{
    auto const found = map.find(controlType);
    return found == map.end() ? nullptr : SkinManager::FindSkin(found->second);
}

} // namespace

SkinSet::SkinSet(std::string name, SkinMap skins, SkinSet const* parent)
    : mName(std::move(name)), mSkins(std::move(skins)), mParent(parent)
{}

void SkinSet::AddSkinsToSet(SkinMap const& skins)
{
    for (auto const& [controlType, skinName] : skins)
        mSkins[controlType] = skinName;
}

SkinBase const* SkinSet::GetSkinWithMap(std::string_view controlType, SkinMap const* map) const
{
    SkinBase const* skin = map ? FindIn(*map, controlType) : nullptr;
    for (SkinSet const* set = this; set && !skin; set = set->mParent)
        skin = FindIn(set->mSkins, controlType);
    return skin;
}

} // namespace kivui::skins::core
