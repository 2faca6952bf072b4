#include <kivworkspace/skins/SkinSets.h>

#include <kivworkspace/layout/LayoutManager.h>
#include <kivworkspace/panelgroups/WorkspaceFrameBase.h>
#include <kivworkspace/skins/core/SkinSingleton.h>
#include <kivworkspace/skins/v4/V4LayoutManagerSkin.h>
#include <kivworkspace/skins/v4/V4WorkspaceFrameSkin.h>
#include <kivworkspace/skins/v5/V5WorkspaceFrameSkin.h>

namespace kivworkspace::skins {

using kivui::skins::core::SkinManager;
using kivui::skins::core::SkinMap;

namespace {

template <typename Control, typename Skin>
void Add(SkinMap& map)
{
    kivui::skins::core::AddSkinToMap<Control>(map, *core::SkinSingleton<Skin>::Get());
}

struct SubSet
{
    char const* name;
    SkinMap (*build)();
};

void RegisterGeneration(char const* setName, SkinMap const& baseSkins, std::initializer_list<SubSet> subSets)
{
    SkinManager::RetrieveSet(setName)->AddSkinsToSet(baseSkins);
    for (SubSet const& subSet : subSets)
    {
        if (!SkinManager::SetExists(subSet.name))
            SkinManager::RegisterSet(subSet.name, subSet.build(), setName);
    }
}

} // namespace

SkinMap BuildV4BaseSkinMap()
{
    SkinMap map;
    Add<workspace::LayoutManager, v4::V4LayoutManagerSkin>(map);
    Add<workspace::WorkspaceFrameBase, v4::V4WorkspaceFrameSkin>(map);
    return map;
}

SkinMap BuildV4SwitcherSkinMap()
{
    SkinMap map;
    return map;
}

SkinMap BuildV4TabOverflowSkinMap()
{
    SkinMap map;
    return map;
}

SkinMap BuildV4DialogTreeSkinMap()
{
    SkinMap map;
    return map;
}

SkinMap BuildV5BaseSkinMap()
{
    SkinMap map;
    Add<workspace::WorkspaceFrameBase, v5::V5WorkspaceFrameSkin>(map);
    return map;
}

SkinMap BuildV5SwitcherSkinMap()
{
    SkinMap map;
    return map;
}

SkinMap BuildV5TabOverflowSkinMap()
{
    SkinMap map;
    return map;
}

SkinMap BuildV5DialogTreeSkinMap()
{
    SkinMap map;
    return map;
}

void RegisterLibrarySkinSets()
{
    RegisterGeneration(kivui::skins::core::kV4SetName, BuildV4BaseSkinMap(),
                       {{kV4SwitcherSetName, BuildV4SwitcherSkinMap},
                        {kV4TabOverflowSetName, BuildV4TabOverflowSkinMap},
                        {kV4DialogTreeSetName, BuildV4DialogTreeSkinMap}});
}

void RegisterWorkspaceSkinSets()
{
    RegisterGeneration(kivui::skins::core::kV5SetName, BuildV5BaseSkinMap(),
                       {{kV5SwitcherSetName, BuildV5SwitcherSkinMap},
                        {kV5TabOverflowSetName, BuildV5TabOverflowSkinMap},
                        {kV5DialogTreeSetName, BuildV5DialogTreeSkinMap}});
}

} // namespace kivworkspace::skins
