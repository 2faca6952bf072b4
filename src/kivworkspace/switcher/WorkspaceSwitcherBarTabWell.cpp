/*
 * Measures the switcher bar's tabs, fills their overflow popup and carries out workspace switches.
 * A switch takes two steps: ActivateWorkspace records the name and starts a timer, and the timer's
 * notification asks the WorkspaceSwitcherManager to switch. Tabs are matched to workspaces by
 * their text, which is how FindTab finds the tab to bring to the front afterwards.
 */
#include <kivworkspace/switcher/WorkspaceSwitcherBarTabWell.h>

#include <kivworkspace/savedworkspaces/ManagerBase.h>
#include <kivworkspace/savedworkspaces/WorkspaceLabel.h>
#include <kivworkspace/switcher/SwitcherTexts.h>
#include <kivworkspace/switcher/WorkspaceSwitcherManager.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/utility/ScopeExit.h>
#include <kivui/controls/tabwell/UI_TabWellOverflowPopup.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::workspace {

using kivui::controls::UI_TabItem;

WorkspaceSwitcherBarTabWell::WorkspaceSwitcherBarTabWell(kivui::controls::TabItemActionCallback actionCallback)
    : UI_TabWell(std::move(actionCallback), /*draggable=*/true),
      mSwitchTimerID(kivui::ui::UI_NodeManager::Get().GetUniqueTimerID())
{
    ConstructionGuard const guard(*this);
    SetCropTabs(/*crop=*/true, /*updateNow=*/false);
    SetOverflowFrontmostIfClipped(true);
    GetOverflowPopup()->GetButton()->SetDisplayContainerAlways(false);
}

void WorkspaceSwitcherBarTabWell::ActivateWorkspace(std::u16string const& name)
{
    // A second request before the timer fires replaces the first, so the last name wins.
    mPendingName = name;
    UI_InstallTimer(0, mSwitchTimerID);
}

bool WorkspaceSwitcherBarTabWell::UI_DoTimerNotify(int id)
{
    if (id != mSwitchTimerID)
        return UI_TabWell::UI_DoTimerNotify(id);

    UI_RemoveTimer(id);
    SwitchToPendingWorkspace();
    return true;
}

void WorkspaceSwitcherBarTabWell::SwitchToPendingWorkspace()
{
    auto* const switcher = sharedui::WorkspaceSwitcherManager::Get();
    // Declared before the scope exit, and so destroyed after it: the parent is still held when
    // showCurrent touches the tabs, even if the switch dropped the bar.
    auto const bar = kivui::ui::HoldNode(UI_GetParentNode());
    // Runs after an exception too. It asks the manager what is current instead of relying on
    // mPendingName, and does not broadcast, so that correcting the front tab is not taken for a
    // new choice.
    kivcore::utility::ScopeExit const showCurrent([&] {
        ManagerBase const* const manager = switcher->GetWorkspaceManager();
        SetFrontmostAndBroadcast(manager ? FindTab(manager->GetCurrentWorkspace()) : kNoTab, /*broadcast=*/false,
                                 /*scrollToView=*/true);
    });
    switcher->SetCurrentWorkspace(mPendingName);
}

int WorkspaceSwitcherBarTabWell::FindTab(std::u16string const& name) const
{
    for (unsigned int i = 0; i < GetTabCount(); ++i)
    {
        if (GetTabItem(i)->GetText() == name)
            return static_cast<int>(i);
    }
    return kNoTab;
}

float WorkspaceSwitcherBarTabWell::GetShownTabsWidth() const
{
    constexpr float kSlackPerTab = 1;

    float tabs = 0;
    // With three tabs of 50, 60 and 70, a spacing of 2 and two tabs to show, this adds 53 and 63
    // to make 116. The last tab of the well has no spacing after it.
    for (unsigned int i = 0; i < GetTabCount() && i < mShownTabCount; ++i)
        tabs += GetTabItem(i)->GetMeasuredWidth() + kSlackPerTab + (i + 1 < GetTabCount() ? GetTabSpacing() : 0);

    bool const hasPopup = GetIsDraggable() || mShownTabCount < GetTabCount();
    return GetMargin() + GetFrameDragMinWidth() + std::ceil(tabs) + (hasPopup ? GetOverflowWidth() : 0);
}

float WorkspaceSwitcherBarTabWell::GetMeasuredWidth() const
{
    return GetMeasuredSize() + (GetIsDraggable() ? GetOverflowWidth() : 0);
}

void WorkspaceSwitcherBarTabWell::GetVisibleAndOverflowNames(Names& visible, Names& overflow) const
{
    visible.clear();
    overflow.clear();
    for (unsigned int i = 0; i < GetTabCount(); ++i)
        (GetTabItem(i)->UI_IsShown() ? visible : overflow).push_back(GetTabItem(i)->GetText());
}

bool WorkspaceSwitcherBarTabWell::IsOverflowPopupShown() const
{
    // A draggable well keeps the popup even with every tab in sight, since "Edit Workspaces" is
    // offered there.
    return GetIsDraggable() || UI_TabWell::IsOverflowPopupShown();
}

void WorkspaceSwitcherBarTabWell::PopulateOverflowPopup()
{
    kivui::controls::UI_TabWellOverflowPopup& popup = *GetOverflowPopup();
    popup.DeleteAllItems();
    for (unsigned int i = 0; i < GetTabCount(); ++i)
    {
        // The first tab stays in sight however little of it fits.
        UI_TabItem const& tab = *GetTabItem(i);
        if (!tab.UI_IsShown() || tab.UI_GetLocalRectF().width < tab.GetMeasuredWidth())
            popup.AddItem(GetWorkspaceLabel(tab.GetText()), static_cast<int>(i), /*checked=*/tab.GetIsFrontmost());
    }
    popup.AddItem({}, kNoTab);
    popup.AddItem(kivcore::config::WideLocalizedString(sharedui::kEditWorkspacesKey), kEditWorkspacesIndex);
}

} // namespace kivworkspace::workspace
