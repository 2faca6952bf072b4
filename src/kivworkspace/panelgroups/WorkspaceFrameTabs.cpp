// How tabs enter and leave the tabbed group, and what it keeps of the closed ones.

#include <kivworkspace/panelgroups/WorkspaceFrame.h>

#include <kivworkspace/panelgroups/TabPanelContainer.h>
#include <kivworkspace/savedworkspaces/detail/LayoutFormat.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivcore/proplist/PropList.h>
#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/ui/Casts.h>

#include <boost/numeric/conversion/cast.hpp>

namespace kivworkspace::workspace {

using kivcore::proplist::PropList;
using kivui::controls::UI_TabWell;

namespace {

using Panels = std::vector<intrusive_ptr<TabPanel>>;

// The pair of type and XML text is what ReanimateTab later needs to build a panel of that type and
// give it its state back.
TabData SaveTabData(TabPanel& panel)
{
    PropList state;
    panel.SaveStateData(&state);
    return {panel.GetTabType(), state.OutputAsXMLFragment()};
}

bool AllAllowClose(Panels const& panels)
{
    // True for an empty list, so a group without tabs may be closed. AllowCloseOtherSimilar has to
    // test for emptiness itself.
    return std::ranges::all_of(panels, [](auto const& panel) { return panel->AllowClose(); });
}

/// Closes the panels in whichever groups they still are.
void ClosePanels(Panels const& panels, bool onlyObliterating)
{
    for (intrusive_ptr<TabPanel> const& panel : panels)
    {
        // Looked up anew for each panel, because closing one may have closed or moved another.
        // Panels without a group, or in one of another kind, are passed over.
        auto* const frame = dynamic_cast<WorkspaceFrame*>(panel->GetFrame());
        if (frame && (!onlyObliterating || panel->ObliterateWhenClosed()))
            frame->GetWorkspace()->RemoveTab(frame, panel.get(), /*cacheData=*/true, /*allowObliterate=*/true);
    }
}

} // namespace

unsigned int WorkspaceFrame::GetTabCount() const
{
    // The container's children are the source of the count. The well must hold as many tabs in the
    // same order, since one index is used for both.
    return static_cast<unsigned int>(GetTabPanelContainer()->ChildCount());
}

TabPanel* WorkspaceFrame::GetTabPanel(unsigned int index) const
{
    // An index out of range gives null instead of an exception; several callers rely on that as
    // their range check.
    return kivui::ui::GetChild<TabPanel>(*GetTabPanelContainer(), index, /*noThrow=*/true);
}

unsigned int WorkspaceFrame::GetFrontTabIndex() const
{
    // The cast throws for a negative index, so this may only be called while some tab is
    // frontmost. GetFrontTabPanel checks that first.
    return boost::numeric_cast<unsigned int>(GetTabWell()->GetFrontmost());
}

TabPanel* WorkspaceFrame::GetFrontTabPanel() const
{
    return GetTabWell()->FrontmostIsValid() ? GetTabPanel(GetFrontTabIndex()) : nullptr;
}

Panels WorkspaceFrame::GetTabPanels() const
{
    // The result holds a reference to each panel and does not change with the group, so callers
    // can remove tabs while they go through it.
    Panels panels;
    for (unsigned int index = 0; index < GetTabCount(); ++index)
    {
        if (TabPanel* const panel = GetTabPanel(index))
            panels.emplace_back(panel);
    }
    return panels;
}

WorkspaceFrame::Children::const_iterator WorkspaceFrame::VisibleTabsBegin() const
{
    return GetTabPanelContainer()->GetChildren().begin();
}

WorkspaceFrame::Children::const_iterator WorkspaceFrame::VisibleTabsEnd() const
{
    return GetTabPanelContainer()->GetChildren().end();
}

void WorkspaceFrame::AddTab(intrusive_ptr<TabPanel> panel, bool focus)
{
    AddTab(std::move(panel), GetTabCount(), focus);
}

void WorkspaceFrame::AddTab(intrusive_ptr<TabPanel> panel, unsigned int index, bool focus)
{
    // An index past the end means the end: 9 in a group of three tabs becomes 3.
    index = std::min(index, GetTabCount());
    panel->SetFrame(this);
    // Panel and tab go in at the same index, which keeps container and well in step.
    GetTabPanelContainer()->ChildInsert(index, panel);
    AddTabToWell(*GetTabWell(), index, *panel);

    // The new tab may have changed the well's thickness. If it did not, only the new panel needs a
    // size; otherwise the new layout places every panel, this one included.
    if (GetTabPanelRect() == mTabPanelRect)
        panel->UI_SetLocalRect({{}, mTabPanelRect.Size()});
    else
        UpdateForTabContainerChanges();
    FinishAddingTab(*panel, index, focus, /*stacked=*/false);
}

void WorkspaceFrame::AddTabToWell(UI_TabWell& well, unsigned int index, TabPanel& panel)
{
    well.AddTab(index, panel.GetDisplayName(), panel.AllowClose(), /*hasMenu=*/true, panel.AllowTabless(),
                panel.GetLabel());
    well.UpdateTabColor(index, panel.GetTabColor());
    well.SetMultitab(index, panel.IsMultiPaned());
    well.SetLockable(index, panel.IsLockable());
    // The locked state is passed on only for a lockable panel, and after the well has been told
    // that it is one.
    if (panel.IsLockable())
        well.SetLocked(index, panel.GetLocked());
    if (panel.GetShowCloseControl())
        well.SetShowCloseControl(index, true);
}

void WorkspaceFrame::FinishAddingTab(TabPanel& panel, unsigned int index, bool focus, bool stacked)
{
    // The tab comes to the front whether or not it is to have the focus. In an interim window the
    // focus is not moved even when the caller asks for it.
    BringTabToFront(index);

    TopLevelWindow const* const window = GetTopLevelWindow();
    if (focus && !(window && window->IsInterim()))
        GetWorkspace()->SetFocusedTabPanel(&panel);

    panel.NotifyOrientationChanged(GetTabPosition() == TabPosition::kLeft);
    panel.NotifyStackedStateChanged(stacked);
    UI_Invalidate();
}

TabPanel* WorkspaceFrame::AddTab(std::string const& tabType, bool focus)
{
    intrusive_ptr<TabPanel> const panel = CreateTabPanel(tabType);
    // If no panel can be made for the type, nothing is added and the result is null. Otherwise the
    // container holds the panel, and the pointer returned owns nothing.
    if (panel)
        AddTab(panel, focus);
    return panel.get();
}

void WorkspaceFrame::AddTabs(Panels const& panels)
{
    for (intrusive_ptr<TabPanel> const& panel : panels)
        AddTab(panel, GetTabCount(), /*focus=*/true);
}

void WorkspaceFrame::AddTabs(std::vector<std::string> const& tabTypes)
{
    for (std::string const& tabType : tabTypes)
        AddTab(tabType, /*focus=*/true);
}

void WorkspaceFrame::AddTabs(WorkspaceFrame* other)
{
    if (!other || other == this)
        return;

    // The other group's closed and hidden tabs come along as well. Both of its lists are empty
    // afterwards, so no tab can be brought back from two groups.
    std::ranges::copy(std::exchange(other->mRemovedTabs, {}), std::back_inserter(mRemovedTabs));
    mHiddenTabs.splice(mHiddenTabs.end(), other->mHiddenTabs);

    // These references keep the panels alive between leaving one group and entering the other.
    Panels const panels = other->GetTabPanels();
    // Taking index 0 each time works because the rest move down: of A, B, C it removes A, then B,
    // then C. They are added in that same order, each with the focus, so the last ends up in
    // front.
    for (std::size_t count = panels.size(); count > 0; --count)
        other->DetachTabPanel(0);
    AddTabs(panels);
}

intrusive_ptr<TabPanel> WorkspaceFrame::DetachTabPanel(unsigned int index)
{
    intrusive_ptr<TabPanel> panel = GetTabPanel(index);
    if (!panel)
        return nullptr;

    bool const hadFocus = TakeLeaveOf(*panel);
    UI_TabWell& well = *GetTabWell();
    int const front = well.GetFrontmost();
    int const removed = static_cast<int>(index);
    // From the removed tab onward the indexes shift, so the well is left without a front tab
    // during the removal and gets the corrected one afterwards.
    if (front >= removed)
        well.SetFrontmost(UI_TabWell::kNoTab);
    well.RemoveTab(index);
    GetTabPanelContainer()->ChildRemove(panel.get());
    // With tab 2 in front, removing tab 0 makes it tab 1. Removing the front tab brings up the one
    // that takes its place, or the one before if it was last: of three tabs with 2 in front,
    // min(2, 1) gives 1. A group left empty gets -1.
    if (front >= removed)
        well.SetFrontmost(std::min(front > removed ? front - 1 : front, static_cast<int>(GetTabCount()) - 1));

    UpdateForTabContainerChanges();
    // Runs after the front tab has been corrected, so the focus goes to the panel now in front, or
    // to none if the group is empty.
    if (hadFocus)
        GetWorkspace()->SetFocusedTabPanel(GetFrontTabPanel());
    return panel;
}

bool WorkspaceFrame::TakeLeaveOf(TabPanel& panel)
{
    panel.UI_Show(false);
    bool const hadFocus = UI_HasKeyboardFocus();
    panel.UI_LoseKeyboardFocus();
    // From here on the panel counts as closed: ClosePanels and TabbedFrameOf find no group for it
    // until it is added somewhere again.
    panel.SetFrame(nullptr);
    return hadFocus;
}

void WorkspaceFrame::MoveTabPanel(unsigned int from, unsigned int to)
{
    if (from >= GetTabCount() || to >= GetTabCount())
        return;

    // Both must move together, or a tab would stand for another tab's panel.
    GetTabPanelContainer()->ChildMove(from, to);
    GetTabWell()->MoveTab(from, to);
}

void WorkspaceFrame::HandleTabItemMoved(unsigned int from, unsigned int to)
{
    // Moves the panels only; the well is left alone here, unlike in MoveTabPanel.
    GetTabPanelContainer()->ChildMove(from, to);
}

void WorkspaceFrame::BringTabToFront(unsigned int index)
{
    if (index < GetTabCount())
        GetTabWell()->SetFrontmost(static_cast<int>(index));
}

void WorkspaceFrame::BringTabToFront(TabPanel* panel)
{
    for (unsigned int index = 0; index < GetTabCount(); ++index)
    {
        // A panel that is not in this group changes nothing.
        if (GetTabPanel(index) == panel)
            return BringTabToFront(index);
    }
}

bool WorkspaceFrame::AllowFrameClose() const
{
    return AllAllowClose(GetTabPanels());
}

void WorkspaceFrame::RemoveAllTabs(bool onlyObliterating, int except)
{
    // Closing the last tab can release the group while this method is still running, so it holds a
    // reference to itself.
    intrusive_ptr<WorkspaceFrame> const self(this);

    Panels closing = GetTabPanels();
    // With a tab to spare, panels that refuse to close stay too. Without one every panel is taken
    // and AllowClose is not asked, so callers must have checked AllowFrameClose themselves where
    // it matters.
    if (except != kNoTab)
    {
        TabPanel const* const spared = GetTabPanel(static_cast<unsigned int>(except));
        std::erase_if(closing, [&](auto const& panel) { return panel == spared || !panel->AllowClose(); });
    }
    std::ranges::reverse(closing);

    // All panels hear of the closing before the first one goes, including those that
    // onlyObliterating then leaves open.
    for (intrusive_ptr<TabPanel> const& panel : closing)
        panel->NotifyFrameIsClosing();
    ClosePanels(closing, onlyObliterating);
}

Panels WorkspaceFrame::FindOtherSimilarTabs(int index) const
{
    TabPanel* const panel = GetTabPanel(static_cast<unsigned int>(index));
    if (!panel)
        return {};

    std::vector<TabPanel*> similar;
    // The search covers the whole workspace, so the panels found can lie in other groups. The
    // panel at the index is taken out again.
    WorkspaceUtils::FindAllTabsOfType(*GetWorkspace(), panel->GetTabType(), similar);
    std::erase(similar, panel);
    return {similar.begin(), similar.end()};
}

bool WorkspaceFrame::AllowCloseOtherSimilar(int index) const
{
    Panels const others = FindOtherSimilarTabs(index);
    // Without others there is nothing to close, so the answer is false although the check alone
    // would pass for an empty list.
    return !others.empty() && AllAllowClose(others);
}

void WorkspaceFrame::RemoveOtherSimilarTabs(int index, bool onlyObliterating)
{
    ClosePanels(FindOtherSimilarTabs(index), onlyObliterating);
}

void WorkspaceFrame::CacheTabData(intrusive_ptr<TabPanel> const& panel, bool hide)
{
    // A hidden tab is kept as the living panel; any other leaves only its type and state behind.
    if (hide)
        return mHiddenTabs.push_back(panel);

    TabData data = SaveTabData(*panel);
    // Keeps one entry for a type, the newest, at the end: closing X, Y and then X again leaves Y,
    // X.
    if (auto const older = std::ranges::find(mRemovedTabs, data.tabType, &TabData::tabType);
        older != mRemovedTabs.end())
        mRemovedTabs.erase(older);
    mRemovedTabs.push_back(std::move(data));
}

bool WorkspaceFrame::CanReanimateTab(std::string const& tabType) const
{
    return std::ranges::find(mRemovedTabs, tabType, &TabData::tabType) != mRemovedTabs.end();
}

bool WorkspaceFrame::CanReanimateTab(intrusive_ptr<TabPanel> const& panel) const
{
    return std::ranges::find(mHiddenTabs, panel) != mHiddenTabs.end();
}

bool WorkspaceFrame::ReanimateTab(std::string const& tabType)
{
    intrusive_ptr<TabPanel> const panel = AddTab(tabType, /*focus=*/true);
    if (!panel)
        return false;

    auto const entry = std::ranges::find(mRemovedTabs, tabType, &TabData::tabType);
    // A tab of a type with no saved state is still opened and counts as a success.
    if (entry == mRemovedTabs.end())
        return true;

    // The text is moved out before the entry is erased, since erasing destroys it. The entry goes
    // even if the text then cannot be read, in which case the panel stays as it was created.
    std::string const xml = std::move(entry->state);
    mRemovedTabs.erase(entry);
    if (auto state = format::ReadFragment(xml); state && !xml.empty())
        panel->LoadStateData(&*state);
    return true;
}

bool WorkspaceFrame::ReanimateTab(intrusive_ptr<TabPanel> const& panel)
{
    if (!CanReanimateTab(panel))
        return false;

    // The argument may be the list's own element.
    intrusive_ptr<TabPanel> const held = panel; // NOLINT(performance-unnecessary-copy-initialization)
    mHiddenTabs.remove(held);
    AddTab(held, /*focus=*/true);
    return true;
}

void WorkspaceFrame::DetachHiddenTabs()
{
    for (intrusive_ptr<TabPanel> const& panel : mHiddenTabs)
    {
        // A panel that another group has taken meanwhile stays where it is.
        if (!panel->GetFrame())
            panel->UI_SetParent(nullptr);
    }
}

void WorkspaceFrame::DestroyHiddenTabs()
{
    // The member is empty before the panels are let go at the end of the statement, so code that
    // runs as they are destroyed finds no hidden tabs.
    HiddenTabs().swap(mHiddenTabs);
}

void WorkspaceFrame::AddRemovedTabData(std::string const& tabType, std::string const& xml)
{
    // Adds to the end without looking for an entry of the same type, unlike CacheTabData. Lookups
    // by type take the first match.
    mRemovedTabs.push_back({tabType, xml});
}

void WorkspaceFrame::SetRemovedTabData(std::vector<TabData> const& tabs)
{
    mRemovedTabs = tabs;
}

void WorkspaceFrame::DoGetTabData(std::vector<TabData>& visible, std::vector<TabData>& removed,
                                  std::vector<TabData>& hidden) const
{
    // Adds to the three lists without clearing them. Visible and hidden panels are asked for their
    // state now, while the removed ones are copied as saved at closing.
    unsigned int const count = GetTabCount();
    visible.reserve(visible.size() + count);
    for (unsigned int index = 0; index < count; ++index)
    {
        if (intrusive_ptr<TabPanel> const panel = GetTabPanel(index))
            visible.push_back(SaveTabData(*panel));
    }
    removed.insert(removed.end(), mRemovedTabs.begin(), mRemovedTabs.end());
    for (intrusive_ptr<TabPanel> const& panel : mHiddenTabs)
        hidden.push_back(SaveTabData(*panel));
}

/// A panel's place among its siblings is its tab's place in its well, in a stack too.
template <typename Update>
void WorkspaceFrame::UpdateTabOf(TabPanel const& panel, Update const& update)
{
    // A panel outside this group is ignored, so a late notice does no harm. The well is looked up
    // for the panel because in a stack each section has its own.
    UI_TabWell* const well = UI_IsOrContains(&panel) ? GetTabWell(panel) : nullptr;
    if (!well)
        return;

    update(*well, static_cast<unsigned int>(panel.UI_GetIndex()));
    // A new name, label or button may change the well's thickness, so the layout is checked after
    // each update.
    UpdateForTabContainerChanges();
}

void WorkspaceFrame::TabPanelNameChanged(TabPanel const& panel)
{
    // The new value is read from the panel, so the panel must have changed before it gives notice.
    // The same holds for the notices below.
    UpdateTabOf(panel, [&](UI_TabWell& well, unsigned int tab) { well.UpdateTabName(tab, panel.GetDisplayName()); });
}

void WorkspaceFrame::TabPanelLabelChanged(TabPanel const& panel)
{
    UpdateTabOf(panel, [&](UI_TabWell& well, unsigned int tab) { well.UpdateTabLabel(tab, panel.GetLabel()); });
}

void WorkspaceFrame::TabColorChanged(TabPanel const& panel)
{
    UpdateTabOf(panel, [&](UI_TabWell& well, unsigned int tab) { well.UpdateTabColor(tab, panel.GetTabColor()); });
}

void WorkspaceFrame::TabPanelCanCloseChanged(TabPanel const& panel)
{
    UpdateTabOf(panel, [&](UI_TabWell& well, unsigned int tab) { well.SetCanClose(tab, panel.AllowClose()); });
}

void WorkspaceFrame::TabPanelLockableChanged(TabPanel const& panel)
{
    UpdateTabOf(panel, [&](UI_TabWell& well, unsigned int tab) { well.SetLockable(tab, panel.IsLockable()); });
}

void WorkspaceFrame::TabPanelLockedChanged(TabPanel const& panel)
{
    UpdateTabOf(panel, [&](UI_TabWell& well, unsigned int tab) { well.SetLocked(tab, panel.GetLocked()); });
}

void WorkspaceFrame::TabPanelMultitabChanged(TabPanel const& panel)
{
    UpdateTabOf(panel, [&](UI_TabWell& well, unsigned int tab) { well.SetMultitab(tab, panel.IsMultiPaned()); });
}

} // namespace kivworkspace::workspace
