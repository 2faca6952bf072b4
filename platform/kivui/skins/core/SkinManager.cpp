#include <kivui/skins/core/SkinManager.h>

#include <kivui/skins/BaseSkinSets.h>
#include <kivui/themes/Theme.h>

#include <stdexcept>

namespace kivui::skins::core {

namespace {

std::map<std::string, SkinBase const*, std::less<>>& GetSkins()
{
    static std::map<std::string, SkinBase const*, std::less<>> skins;
    return skins;
}

struct Sets
{
    Sets() { defaultSet = Add(kV5SetName, BuildV5ControlSkinMap(), Add(kV4SetName, BuildV4ControlSkinMap(), nullptr)); }

    SkinSet* Add(std::string const& name, SkinMap const& skins, SkinSet const* parent)
    {
        return &byName.try_emplace(name, name, skins, parent).first->second;
    }

    std::map<std::string, SkinSet, std::less<>> byName;
    SkinSet const* defaultSet = nullptr;
};

Sets& GetSets()
{
    static Sets sets;
    return sets;
}

SkinSet const* RequireSet(std::string const& name)
{
    if (SkinSet const* const set = SkinManager::RetrieveSet(name))
        return set;
    throw std::invalid_argument("There is no skin set named \"" + name + "\".");
}

} // namespace

void SkinManager::RegisterSkin(SkinBase const* skin)
{
    GetSkins()[skin->GetSkinName()] = skin;
}

SkinBase const* SkinManager::FindSkin(std::string_view name)
{
    auto const found = GetSkins().find(name);
    return found == GetSkins().end() ? nullptr : found->second;
}

SkinSet* SkinManager::RegisterSet(std::string const& name, SkinMap const& skins, std::string const& parentName)
{
    if (SetExists(name))
        throw std::invalid_argument("There is a skin set named \"" + name + "\" already.");
    return GetSets().Add(name, skins, parentName.empty() ? nullptr : RequireSet(parentName));
}

bool SkinManager::SetExists(std::string_view name)
{
    return RetrieveSet(name) != nullptr;
}

SkinSet* SkinManager::RetrieveSet(std::string_view name)
{
    auto const found = GetSets().byName.find(name);
    return found == GetSets().byName.end() ? nullptr : &found->second;
}

SkinSet const* SkinManager::GetDefaultSet()
{
    return GetSets().defaultSet;
}

void SkinManager::SetDefaultSet(std::string const& name)
{
    SkinSet const* const set = RequireSet(name);
    if (std::exchange(GetSets().defaultSet, set) != set)
        ui::Theme::NotifyThemeChanged();
}

} // namespace kivui::skins::core
