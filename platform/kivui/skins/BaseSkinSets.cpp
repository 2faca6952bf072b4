#include <kivui/skins/BaseSkinSets.h>

#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/controls/tabwell/UI_TabWellOverflowPopup.h>
#include <kivui/controls/widgets/UI_MultiColumnTree.h>
#include <kivui/skins/core/SkinManager.h>
#include <kivui/skins/v4/V4ButtonSkin.h>
#include <kivui/skins/v4/V4TabWellSkins.h>
#include <kivui/skins/v4/V4TreeSkins.h>
#include <kivui/skins/v4/V4UtilitiesSkin.h>
#include <kivui/skins/v5/V5ButtonSkin.h>
#include <kivui/skins/v5/V5PicturePopupSkin.h>
#include <kivui/skins/v5/V5TabWellSkins.h>
#include <kivui/skins/v5/V5TreeSkins.h>
#include <kivui/skins/v5/V5UtilitiesSkin.h>

namespace kivui::skins {

namespace {

template <typename Control, typename Skin>
void Add(core::SkinMap& map)
{
    static Skin const skin;
    core::SkinManager::RegisterSkin(&skin);
    core::AddSkinToMap<Control>(map, skin);
}

} // namespace

core::SkinMap BuildV4ControlSkinMap()
{
    core::SkinMap map;
    Add<core::Utilities, v4::V4UtilitiesSkin>(map);
    Add<controls::UI_Button, v4::V4ButtonSkin>(map);
    Add<controls::UI_TabWell, v4::V4TabContainerWellSkin>(map);
    Add<controls::UI_TabItem, v4::V4TabWellItemSkin>(map);
    Add<controls::UI_TabWellOverflowPopup, v4::V4TabWellOverflowSkin>(map);
    Add<controls::UI_MultiColumnTree, v4::V4MultiColumnTreeSkin>(map);
    Add<controls::UI_DisclosureTriangleButton, v4::V4DisclosureTriangleButtonSkin>(map);
    return map;
}

core::SkinMap BuildV5ControlSkinMap()
{
    core::SkinMap map;
    Add<core::Utilities, v5::V5UtilitiesSkin>(map);
    Add<controls::UI_Button, v5::V5ButtonSkin>(map);
    Add<controls::UI_TabWell, v5::V5TabContainerWellSkin>(map);
    Add<controls::UI_TabItem, v5::V5TabWellItemSkin>(map);
    Add<controls::UI_TabWellOverflowPopup, v5::V5TabWellOverflowSkin>(map);
    Add<controls::UI_MultiColumnTree, v5::V5MultiColumnTreeSkin>(map);
    Add<controls::UI_DisclosureTriangleButton, v5::V5DisclosureTriangleButtonSkin>(map);
    Add<controls::UI_PicturePopup, v5::V5PicturePopupSkin>(map);
    return map;
}

} // namespace kivui::skins
