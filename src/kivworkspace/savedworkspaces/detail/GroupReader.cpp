#include <kivworkspace/savedworkspaces/detail/GroupReader.h>

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/detail/Rearrangement.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <algorithm>

namespace kivworkspace::workspace {
namespace {

using Tabs = std::vector<TabData>;

StackedViewState ReadStackedState(PropList const& list)
{
    if (!Workspace::GetStackedTabPanelsEnabled())
        return kDefaultStackedView;

    // Flags stored as int are upgraded in the caller's data. A sub-list is never itself a constant object.
    if (int const* const signedFlags = list.Find<int>(format::kStackedFlags))
        const_cast<PropList&>(list).SetValue(format::kStackedFlags, static_cast<unsigned>(*signedFlags));

    unsigned const flags = list.GetValueOr(format::kStackedFlags, unsigned{kDefaultStackedView});
    return std::min<unsigned>(flags, kDefaultStackedView);
}

intrusive_ptr<WorkspaceFrame> CreateGroup(TopLevelWindow& window, StackedViewState state)
{
    RectT<int> const rect = window.GetRootFrame() ? kUnplacedGroupRect : window.UI_GetLocalRect();
    return state.Test(StackedViewComponentFlag::kStacked) ? window.CreateStackedWorkspaceFrame(rect, state)
                                                          : window.CreateWorkspaceFrame(rect, state);
}

void RestoreVisibleTabs(WorkspaceFrame& group, PropList const& list, TabPanelPool& pool)
{
    std::vector<std::string> const types = format::GetStrings(list, format::kTabTypes);
    for (std::size_t i = 0; i < types.size(); ++i)
    {
        intrusive_ptr<TabPanel> const panel = TakeOrCreateTabPanel(*group.GetWorkspace(), &group, types[i], pool);
        if (!panel)
            continue;

        LoadSavedState(*panel, list.GetValueOr(format::IndexedKey(format::kStatePrefix, i), std::string()));
        MakeRegularTab(*panel);
        group.AddTab(panel, /*focus=*/false);
    }
}

/// What becomes of a closed tab whose state is missing or unreadable.
enum class WithoutState
{
    kDrop,
    kKeep
};

Tabs ReadClosedTabs(PropList const& list, format::Key typesKey, WithoutState withoutState)
{
    Tabs tabs;
    std::vector<std::string> const types = format::GetStrings(list, typesKey);
    for (std::size_t i = 0; i < types.size(); ++i)
    {
        auto const* const xml = list.Find<std::string>(format::IndexedKey(format::kClosedStatePrefix, i));
        if (xml && format::ReadFragment(*xml))
            tabs.push_back({types[i], *xml});
        else if (withoutState == WithoutState::kKeep)
            tabs.push_back({types[i], {}});
    }
    return tabs;
}

/// Tabs of a type that hides get their panels at once; of the others the group keeps only the data.
void RestoreClosedTabs(WorkspaceFrame& group, Tabs const& tabs, TabPanelPool& pool)
{
    Workspace& workspace = *group.GetWorkspace();
    for (TabData const& tab : tabs)
    {
        if (!workspace.TabTypeHidesWhenClosed(tab.tabType))
            group.AddRemovedTabData(tab.tabType, tab.state);
        else if (intrusive_ptr<TabPanel> const panel = TakeOrCreateTabPanel(workspace, &group, tab.tabType, pool))
        {
            AddHiddenTab(group, panel);
            LoadSavedState(*panel, tab.state);
        }
    }
}

void RestoreSections(StackedWorkspaceFrame& stack, PropList const& list)
{
    auto const open = list.GetValueOr(format::kSectionsOpen, std::vector<bool>());
    auto const heights = list.GetValueOr(format::kSectionHeights, std::vector<unsigned>());
    if (open.size() == stack.GetTabCount() && heights.size() == stack.GetTabCount())
    {
        for (unsigned i = 0; i < stack.GetTabCount(); ++i)
        {
            stack.SetStackedTabClientHeight(i, std::min<unsigned>(heights[i], format::kMaxExtent));
            stack.SetStackedTabIsOpen(i, open[i]);
        }
    }
    stack.DoneSerializing();
}

void RestoreFrameProxyData(TopLevelWindow& window, Tabs const& tabs, BuildContext const& place)
{
    auto const hides = [&](TabData const& tab) { return window.GetWorkspace()->TabTypeHidesWhenClosed(tab.tabType); };
    if (std::ranges::none_of(tabs, hides))
        return PlaceClosedTabs(tabs, place);

    intrusive_ptr<WorkspaceFrame> const group = CreatePlainGroup(window);
    RestoreClosedTabs(*group, tabs, place.pool);
    PlaceHiddenGroup(window, group, place);
}

} // namespace

void RestoreFrame(TopLevelWindow& window, PropList const& list, BuildContext const& place)
{
    intrusive_ptr<WorkspaceFrame> const group = CreateGroup(window, ReadStackedState(list));
    RestoreVisibleTabs(*group, list, place.pool);

    Tabs const closedTabs = ReadClosedTabs(list, format::kClosedTabTypes, WithoutState::kDrop);
    if (group->GetTabCount() == 0)
    {
        if (!closedTabs.empty())
            RestoreFrameProxyData(window, closedTabs, place);
        return;
    }

    RestoreClosedTabs(*group, closedTabs, place.pool);
    PlaceGroup(group, place);

    // A negative index counts as too large.
    auto const savedFront = static_cast<unsigned>(list.GetValueOr(format::kFrontTab, 0));
    unsigned const front = std::min(savedFront, group->GetTabCount() - 1);
    if (auto* const stack = dynamic_cast<StackedWorkspaceFrame*>(group.get()))
    {
        RestoreSections(*stack, list);
        stack->BringTabToFront_NoToggle(front);
    }
    else
        group->BringTabToFront(front);
}

void RestoreFrameProxy(TopLevelWindow& window, PropList const& list, BuildContext const& place)
{
    RestoreFrameProxyData(window, ReadClosedTabs(list, format::kTabTypes, WithoutState::kKeep), place);
}

} // namespace kivworkspace::workspace
