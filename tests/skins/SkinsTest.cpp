/*
 * Looks up the skin of each workspace control by name, in the "V4" and "V5" skin sets and their
 * sub-sets, and compares it with a table. SkinOf does the lookup for one control type, and the
 * table stores one instance of it per row, so a single loop can cover controls of different types.
 * The sub-sets come from ModuleInfo, which has to be initialized before the first lookup.
 */
#include <kivworkspace/panelgroups/WorkspaceFrameBase.h>
#include <kivworkspace/switcher/WorkspaceSwitcherBar.h>
#include <kivworkspace/tools/ModuleInfo.h>
#include <kivworkspace/tools/ToolPopupMenu.h>
#include <kivworkspace/tools/ToolsTab.h>

#include <kivworkspace/layout/LayoutManager.h>

#include <kivui/controls/tabwell/UI_TabWellOverflowPopup.h>
#include <kivui/controls/widgets/TreeSkins.h>
#include <kivui/controls/widgets/UI_MultiColumnTree.h>
#include <kivui/skins/core/SkinManager.h>

#include <gtest/gtest.h>

namespace {

using namespace kivui::controls;
using namespace kivworkspace::sharedui;
using namespace kivworkspace::workspace;

// Each instance has the same signature whatever the control, which lets the table below hold it as
// a plain function pointer.
template <typename Control>
std::string SkinOf(std::string const& setName)
{
    using namespace kivui::skins::core;
    // The lookup goes by the control's type name and may find nothing; that becomes "none", so a
    // row can expect a missing skin, as the picture popup does in "V4_WORKSPACETABOVERFLOW".
    SkinBase const* const skin =
        SkinManager::RetrieveSet(setName)->GetSkinWithMap(GetControlTypeName<Control>(), nullptr);
    return skin ? skin->GetSkinName() : "none";
}

TEST(Skins, EachControlFindsItsSkinInBothGenerations)
{
    struct Case
    {
        std::string (*skinOf)(std::string const&);
        // Appended to "V4" and to "V5" to name the set; empty means the generation's own set.
        char const* setSuffix;
        char const* v4;
        /// Null where "V5" has the same skin.
        char const* v5 = nullptr;
    };
    Case const cases[] = {
        {SkinOf<LayoutManager>, "", "V4LayoutManagerSkin"},
        {SkinOf<WorkspaceFrameBase>, "", "kivworkspace::V4WorkspaceFrameSkin", "kivworkspace::V5WorkspaceFrameSkin"},
        {SkinOf<ToolPopupMenu>, "", "kivworkspace::V4ToolPopupMenuSkin"},
        {SkinOf<ToolsTab>, "", "kivworkspace::V4ToolsTabSkin"},
        {SkinOf<WorkspaceSwitcherBar>, "", "kivworkspace::V4WorkspaceSwitcherBarSkin",
         "kivworkspace::V5WorkspaceSwitcherBarSkin"},
        {SkinOf<UI_TabWell>, "_WORKSPACESWITCHER", "V4WorkspaceSwitcherTabWellSkin"},
        {SkinOf<UI_TabItem>, "_WORKSPACESWITCHER", "V4WorkspaceSwitcherTabItemSkin",
         "kivworkspace::V5WorkspaceSwitcherTabItemSkin"},
        {SkinOf<UI_TabWellOverflowPopup>, "_WORKSPACESWITCHER", "V4WorkspaceSwitcherTabWellOverflowSkin",
         "V5WorkspaceSwitcherTabWellOverflowSkin"},
        {SkinOf<UI_Button>, "_WORKSPACETABOVERFLOW", "V4WorkspaceSwitcherOverflowButtonSkin", "V5ButtonSkin"},
        {SkinOf<UI_PicturePopup>, "_WORKSPACETABOVERFLOW", "none", "V5WorkspaceSwitcherOverflowPicturePopupSkin"},
        {SkinOf<UI_MultiColumnTree>, "_WORKSPACEDIALOGTREE", "V4WorkspaceSwitcherDialogTreeSkin",
         "kivworkspace::V5WorkspaceSwitcherDialogTreeSkin"},
        {SkinOf<UI_DisclosureTriangleButton>, "_WORKSPACEDIALOGTREE", "V4WorkspaceSwitcherDialogTreeDisclosureSkin",
         "V5WorkspaceSwitcherDialogTreeDisclosureSkin"}};

    // Filling the table only stored function pointers, so it is early enough to register the sets
    // here, before the loop calls them.
    kivworkspace::ModuleInfo::Get()->Initialize();
    for (Case const& expected : cases)
    {
        EXPECT_EQ(expected.skinOf(std::string("V4") + expected.setSuffix), expected.v4);
        // A row without a V5 name expects the V4 skin here too: ToolsTab must give
        // "kivworkspace::V4ToolsTabSkin" in both sets.
        EXPECT_EQ(expected.skinOf(std::string("V5") + expected.setSuffix), expected.v5 ? expected.v5 : expected.v4);
    }
}

} // namespace
