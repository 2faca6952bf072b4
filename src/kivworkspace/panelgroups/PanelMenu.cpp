/*
 * Builds the menus of panel tabs and of border elements, reading the frame, its window and the
 * panel to decide which items appear, which are enabled and which are checked. No command runs
 * here: items carry the command ids of WorkspaceFrame. BuildPanelMenu assembles the tab's menu,
 * nests the group's submenu in it unless a file-wide flag suppresses that, and lets the front
 * panel add its own items last.
 */
#include <kivworkspace/panelgroups/PanelMenu.h>

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivcore/config/Localizer.h>

namespace kivworkspace::workspace {

using kivcore::config::WideLocalizedString;
using kivui::utility::CreateOSMenu;
using kivui::utility::OS_Menu;
using kivui::utility::OS_MenuP;

namespace {

// In these literals the English wording follows the equals sign. The wording for closing and
// undocking a panel serves both menus.
constexpr char kClosePanelKey[] =
    "$$$/kivworkspace/workspace/WorkspaceFrame/FrameFlyoutMenuItem/ClosePanel=Close Panel";
constexpr char kUndockPanelKey[] =
    "$$$/kivworkspace/workspace/WorkspaceFrame/FrameFlyoutMenuItem/UndockPanel=Undock Panel";
constexpr char kCloseOthersKey[] =
    "$$$/kivworkspace/workspace/WorkspaceFrame/FrameFlyoutMenuItem/CloseOthersInGroup=Close Other Panels in Group";
constexpr char kCloseSimilarKey[] =
    "$$$/kivworkspace/workspace/WorkspaceFrame/FrameFlyoutMenuItem/CloseOtherSimilarPanels=Close Other Similar Panels";
constexpr char kGroupSubmenuKey[] =
    "$$$/kivworkspace/workspace/WorkspaceFrame/FrameFlyoutMenuItem/GroupSubmenu=Panel Group Settings";
constexpr char kCloseGroupKey[] =
    "$$$/kivworkspace/workspace/WorkspaceFrame/FrameFlyoutMenuItem/ClosePanelGroup=Close Panel Group";
constexpr char kUndockGroupKey[] =
    "$$$/kivworkspace/workspace/WorkspaceFrame/FrameFlyoutMenuItem/UndockPanelGroup=Undock Panel Group";
constexpr char kMinimizeKey[] = "$$$/kivworkspace/workspace/WorkspaceFrame/FrameFlyoutMenuItem/Minimize=Minimize";
constexpr char kExpandKey[] = "$$$/kivworkspace/workspace/WorkspaceFrame/FrameFlyoutMenuItem/Expand=Expand";
constexpr char kMaximizeKey[] = "$$$/kivworkspace/workspace/Frame/MaximizeGroup=Maximize Panel Group";
constexpr char kRestoreKey[] = "$$$/kivworkspace/workspace/Frame/RestorePanelGroupSize=Restore Panel Group Size";
constexpr char kStackedKey[] = "$$$/kivworkspace/workspace/Frame/StackedPanelsSwitch=Stacked Panel Group";
constexpr char kSoloKey[] = "$$$/kivworkspace/workspace/Frame/StackedPanelsSolo=Solo Panels in Stack";
constexpr char kSmallTabsKey[] = "$$$/kivworkspace/workspace/Frame/StackedPanelsSmallTabs=Small Tabs";

// Shared by all windows. It is read while a menu is being built, so a change does not affect a
// menu that already exists.
bool gSuppressPanelMenuItems = false;

// Returns the new item's position, which callers need in order to check the item or hang a submenu
// on it.
int Append(OS_Menu& menu, char const* key, unsigned int command, bool enabled = true)
{
    int const item = menu.AppendItem(WideLocalizedString(key), command);
    menu.EnableItem(item, enabled);
    return item;
}

/// The only group of a floating window is as undocked as it can be.
bool CanUndockGroup(WorkspaceFrame const& frame)
{
    // A group without a window cannot be undocked. In the main window even the last group can; in
    // a floating window it takes at least two, so that one stays behind.
    TopLevelWindow const* const window = frame.GetTopLevelWindow();
    return window && (window->IsMain() || window->GetFrameCount() > 1);
}

void AppendCloseSimilarItem(OS_Menu& menu, WorkspaceFrame const& frame, unsigned int index)
{
    // The panel is used without a null test, so the index must name a tab. A panel may supply its
    // own wording; an empty string selects the general one.
    std::u16string const customText = frame.GetTabPanel(index)->GetCustomCloseOtherSimilarPanelsDisplayString();
    int const item = menu.AppendItem(customText.empty() ? WideLocalizedString(kCloseSimilarKey) : customText,
                                     WorkspaceFrame::kClose_other_similar_id);
    menu.EnableItem(item, frame.AllowCloseOtherSimilar(static_cast<int>(index)));
}

void AppendMaximizeItem(OS_Menu& menu, WorkspaceFrame const& frame)
{
    TopLevelWindow const* const window = frame.GetTopLevelWindow();
    // Only the wording depends on this. Both wordings send the same command, so its handler has to
    // find out from the layout whether to maximize or restore.
    bool const maximized = window && window->GetLayoutManager()->IsTheMaximizedFrame(frame.GetLMFrame());
    Append(menu, maximized ? kRestoreKey : kMaximizeKey, WorkspaceFrame::kMaximize_frame,
           WorkspaceUtils::CanHaveMaximizedFrame(window));
}

void AppendStackedViewItems(OS_Menu& menu, WorkspaceFrame const& frame)
{
    // The separator belongs to this block, so none is left dangling when stacked groups are turned
    // off.
    menu.AppendSeparator();
    menu.CheckItem(Append(menu, kStackedKey, WorkspaceFrame::kStackPanelMode_id), frame.IsStacked());
    // Solo can be switched only while the group is stacked, but its check mark shows the stored
    // state even when the item is disabled. Small tabs can be switched in either view.
    menu.CheckItem(Append(menu, kSoloKey, WorkspaceFrame::kStackPanelSolo_id, frame.IsStacked()),
                   frame.IsStackedSolo());
    menu.CheckItem(Append(menu, kSmallTabsKey, WorkspaceFrame::kStackPanelSmall_id), frame.IsStackedSmall());
}

OS_MenuP BuildGroupSubmenu(WorkspaceFrame const& frame, bool forFrontTab)
{
    OS_MenuP menu = CreateOSMenu();
    Append(*menu, kCloseGroupKey, WorkspaceFrame::kClose_all_id, frame.AllowFrameClose());
    Append(*menu, kUndockGroupKey, WorkspaceFrame::kUndock_all_id, CanUndockGroup(frame));
    // A background tab's menu offers no maximizing, though closing and undocking the group remain
    // available from it.
    if (forFrontTab)
        AppendMaximizeItem(*menu, frame);
    if (Workspace::GetStackedTabPanelsEnabled())
        AppendStackedViewItems(*menu, frame);
    return menu;
}

} // namespace

void SuppressPanelMenuItems(bool suppress)
{
    // A plain switch, not a counter: two calls with true are undone by a single call with false.
    // Despite the name, it holds back just the group submenu.
    gSuppressPanelMenuItems = suppress;
}

bool GetSuppressPanelMenuItems()
{
    return gSuppressPanelMenuItems;
}

OS_MenuP BuildPanelMenu(WorkspaceFrame const& frame, unsigned int index)
{
    // The index must be valid, because the result is dereferenced at once.
    TabPanel& panel = *frame.GetTabPanel(index);
    bool const isFront = frame.GetFrontTabPanel() == &panel;
    bool const hasSiblings = frame.GetTabCount() > 1;

    OS_MenuP menu = CreateOSMenu();
    Append(*menu, kClosePanelKey, WorkspaceFrame::kClose_id, panel.AllowClose());
    // With a sibling the panel can always leave its group. Take a floating window with one group:
    // with two tabs the item is enabled, with one tab CanUndockGroup sees a single frame and it is
    // disabled.
    Append(*menu, kUndockPanelKey, WorkspaceFrame::kUndock_id, hasSiblings || CanUndockGroup(frame));
    Append(*menu, kCloseOthersKey, WorkspaceFrame::kClose_others_id, hasSiblings && panel.AllowClose());
    if (panel.IsCloseOtherSimilarPanelsEnabled())
        AppendCloseSimilarItem(*menu, frame, index);
    // The parent item has no command of its own. The submenu is a separate menu object, so it does
    // not matter which of the two arguments is evaluated first.
    if (!GetSuppressPanelMenuItems())
        menu->SetSubmenu(Append(*menu, kGroupSubmenuKey, OS_Menu::kNoCommand), BuildGroupSubmenu(frame, isFront));

    // The panel's own items are appended after the general ones, and are left out for a background
    // tab.
    if (isFront)
    {
        panel.PopulateFlyoutMenu(*menu);
        if (panel.IsMultiPaned())
            panel.AddMultipaneMenuItemsToTabMenu(*menu);
    }
    return menu;
}

OS_MenuP BuildBorderElementMenu(bool minimized)
{
    OS_MenuP menu = CreateOSMenu();
    // Just one of the two is offered, whichever leads out of the current state. The items of this
    // menu are enabled without asking a panel, as none is passed in.
    if (minimized)
        Append(*menu, kExpandKey, WorkspaceFrame::kExpand_id);
    else
        Append(*menu, kMinimizeKey, WorkspaceFrame::kMinimize_id);
    menu->AppendSeparator();
    Append(*menu, kClosePanelKey, WorkspaceFrame::kClose_id);
    Append(*menu, kUndockPanelKey, WorkspaceFrame::kUndock_id);
    return menu;
}

} // namespace kivworkspace::workspace
