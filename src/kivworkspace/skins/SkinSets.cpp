#include <kivworkspace/skins/SkinSets.h>

#include <kivworkspace/layout/LayoutManager.h>
#include <kivworkspace/panelgroups/WorkspaceFrameBase.h>
#include <kivworkspace/skins/core/SkinSingleton.h>
#include <kivworkspace/skins/v4/V4LayoutManagerSkin.h>
#include <kivworkspace/skins/v4/V4ToolSkins.h>
#include <kivworkspace/skins/v4/V4WorkspaceFrameSkin.h>
#include <kivworkspace/skins/v5/V5WorkspaceFrameSkin.h>
#include <kivworkspace/skins/v5/V5WorkspaceSwitcherSkins.h>
#include <kivworkspace/switcher/WorkspaceSwitcherBar.h>
#include <kivworkspace/tools/ToolPopupMenu.h>
#include <kivworkspace/tools/ToolsTab.h>

#include <kivui/controls/tabwell/UI_TabWellOverflowPopup.h>
#include <kivui/controls/widgets/UI_MultiColumnTree.h>

namespace kivworkspace::skins {

namespace controls = kivui::controls;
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
    Add<sharedui::ToolPopupMenu, v4::V4ToolPopupMenuSkin>(map);
    Add<sharedui::ToolsTab, v4::V4ToolsTabSkin>(map);
    Add<sharedui::WorkspaceSwitcherBar, v4::V4WorkspaceSwitcherBarSkin>(map);
    return map;
}

SkinMap BuildV4SwitcherSkinMap()
{
    SkinMap map;
    Add<controls::UI_TabWell, v4::V4WorkspaceSwitcherTabWellSkin>(map);
    Add<controls::UI_TabItem, v4::V4WorkspaceSwitcherTabItemSkin>(map);
    Add<controls::UI_TabWellOverflowPopup, v4::V4WorkspaceSwitcherTabWellOverflowSkin>(map);
    return map;
}

SkinMap BuildV4TabOverflowSkinMap()
{
    SkinMap map;
    Add<controls::UI_Button, v4::V4WorkspaceSwitcherOverflowButtonSkin>(map);
    return map;
}

SkinMap BuildV4DialogTreeSkinMap()
{
    SkinMap map;
    Add<controls::UI_MultiColumnTree, v4::V4WorkspaceSwitcherDialogTreeSkin>(map);
    Add<controls::UI_DisclosureTriangleButton, v4::V4WorkspaceSwitcherDialogTreeDisclosureSkin>(map);
    return map;
}

SkinMap BuildV5BaseSkinMap()
{
    SkinMap map;
    Add<workspace::WorkspaceFrameBase, v5::V5WorkspaceFrameSkin>(map);
    Add<sharedui::WorkspaceSwitcherBar, v5::V5WorkspaceSwitcherBarSkin>(map);
    return map;
}

SkinMap BuildV5SwitcherSkinMap()
{
    SkinMap map;
    Add<controls::UI_TabWell, v4::V4WorkspaceSwitcherTabWellSkin>(map);
    Add<controls::UI_TabItem, v5::V5WorkspaceSwitcherTabItemSkin>(map);
    Add<controls::UI_TabWellOverflowPopup, v5::V5WorkspaceSwitcherTabWellOverflowSkin>(map);
    return map;
}

SkinMap BuildV5TabOverflowSkinMap()
{
    SkinMap map;
    Add<controls::UI_PicturePopup, v5::V5WorkspaceSwitcherOverflowPicturePopupSkin>(map);
    return map;
}

SkinMap BuildV5DialogTreeSkinMap()
{
    SkinMap map;
    Add<controls::UI_MultiColumnTree, v5::V5WorkspaceSwitcherDialogTreeSkin>(map);
    Add<controls::UI_DisclosureTriangleButton, v5::V5WorkspaceSwitcherDialogTreeDisclosureSkin>(map);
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
