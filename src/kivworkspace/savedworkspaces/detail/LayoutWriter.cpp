/*
 * Writes one window into a property list: rectangle, native placement for a main window, path of
 * the maximized frame, layout tree and border bars. The tree is walked recursively from the root
 * splitter, and each element adds a sublist whose key tells the reader its kind. The StoreAs form
 * travels down unchanged and matters only at the groups, which become either full frames or
 * proxies that hold nothing but tab types and states.
 */
#include <kivworkspace/savedworkspaces/detail/LayoutWriter.h>

#include <kivworkspace/layout/FrameDataProxy.h>
#include <kivworkspace/layout/Splitter.h>
#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>

namespace kivworkspace::workspace {
namespace {

using kivcore::geom::RoundToInt;
using Tabs = std::vector<TabData>;

// Keeps the order, all of first before all of second. The elements of second are moved from, so
// callers must not use them again.
Tabs Join(Tabs first, Tabs&& second)
{
    first.insert(first.end(), std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()));
    return first;
}

// Entry i belongs to the state that StoreStates writes under index i, so both must run over the
// same unsorted list.
std::vector<std::string> GetTypes(Tabs const& tabs)
{
    std::vector<std::string> types;
    types.reserve(tabs.size());
    for (TabData const& tab : tabs)
        types.push_back(tab.tabType);
    return types;
}

/// Takes the states out of the tabs.
void StoreStates(Tabs& tabs, format::Key prefix, PropList& list)
{
    for (std::size_t i = 0; i < tabs.size(); ++i)
        list.SetValue(format::IndexedKey(prefix, i), std::move(tabs[i].state));
}

void StoreFrameProxy(Tabs tabs, PropList& element)
{
    PropList& list = element.NewSubList(format::kFrameProxy);
    // The states are moved out before the types are read, which works because GetTypes looks only
    // at tabType.
    StoreStates(tabs, format::kClosedStatePrefix, list);
    list.SetValue(format::kTabTypes, GetTypes(tabs));
}

// The flags are written for any group, the section lists only for a stacked one. Both lists run in
// tab order, with one entry per tab.
void StoreStackedState(WorkspaceFrame const& group, PropList& list)
{
    list.SetValue(format::kStackedFlags, group.GetStackedViewState().GetValue());

    auto const* const stack = dynamic_cast<StackedWorkspaceFrame const*>(&group);
    if (!stack)
        return;

    std::vector<bool> open;
    std::vector<unsigned> heights;
    for (unsigned i = 0; i < stack->GetTabCount(); ++i)
    {
        open.push_back(stack->GetStackedTabIsOpen(i));
        heights.push_back(stack->GetStackedTabClientHeight(i));
    }
    list.SetValue(format::kSectionsOpen, open);
    list.SetValue(format::kSectionHeights, heights);
}

void StoreFrame(WorkspaceFrame const& group, PropList& element, StoreAs form)
{
    Tabs visible, removed, hidden;
    group.GetLMFrame()->GetTabData(visible, removed, hidden);
    // Hidden tabs come before removed ones. With A visible, B hidden and C removed, a frame stores
    // A as its tab and B, C as closed tabs, while a proxy stores A, B, C as one list of closed
    // tabs.
    Tabs closed = Join(std::move(hidden), std::move(removed));
    if (form == StoreAs::kProxy)
        return StoreFrameProxy(Join(std::move(visible), std::move(closed)), element);

    PropList& list = element.NewSubList(format::kFrame);
    list.SetValue(format::kShown, group.IsFrameShown());
    // A group without a front panel stores index 0.
    list.SetValue(format::kFrontTab, group.GetFrontTabPanel() ? static_cast<int>(group.GetFrontTabIndex()) : 0);
    list.SetValue(format::kTabTypes, GetTypes(visible));
    StoreStates(visible, format::kStatePrefix, list);

    StoreStates(closed, format::kClosedStatePrefix, list);
    // The key is left out when no tab is closed, so its absence means none.
    if (!closed.empty())
        list.SetValue(format::kClosedTabTypes, GetTypes(closed));

    if (Workspace::GetStackedTabPanelsEnabled())
        StoreStackedState(group, list);
}

void StoreSplitter(Splitter const& splitter, PropList& element, StoreAs form);

// An existing proxy is written the same way in either form. An element of no known kind leaves the
// list empty, and a frame whose host is not a WorkspaceFrame makes the reference cast throw
// std::bad_cast.
void StoreLayoutElement(LayoutManagerElement& element, PropList& list, StoreAs form)
{
    if (auto const* const splitter = dynamic_cast<Splitter*>(&element))
        StoreSplitter(*splitter, list, form);
    else if (auto const* const proxy = dynamic_cast<FrameDataProxy*>(&element))
        StoreFrameProxy(proxy->GetTabData(), list);
    else if (auto* const frame = dynamic_cast<Frame*>(&element))
        StoreFrame(dynamic_cast<WorkspaceFrame const&>(*frame->GetHostInterface()), list, form);
}

void StoreSplitter(Splitter const& splitter, PropList& element, StoreAs form)
{
    PropList& list = element.NewSubList(format::kSplitter);
    list.SetValue(format::kVertical, splitter.IsVertical());
    list.SetValue(format::kSplit, splitter.GetPlacement());
    for (Side const side : kBothSides)
        list.SetValue(format::kSideVisible[side], splitter.IsSideVisible(side));

    // A side without a child gets no sublist at all, which the reader takes as nothing to restore
    // there.
    for (Side const side : kBothSides)
    {
        if (LayoutManagerElement* const child = splitter.GetChild(side))
            StoreLayoutElement(*child, list.NewSubList(format::kChild[side]), form);
    }
}

// The recursion climbs to the root first and appends on the way back, so the path reads from the
// root down. A frame on the second side of a splitter on the root's first side gives first,
// second. The element without a parent adds no step.
std::string BuildMaximizedFramePath(LayoutManagerElement const& element)
{
    Splitter const* const parent = element.GetParent();
    if (!parent)
        return {};

    Side const side = parent->GetLeftOrTop() == &element ? Side::kFirst : Side::kSecond;
    return BuildMaximizedFramePath(*parent) + format::kPathStep[side];
}

// The counterpart of ReadRect: extents are stored without the window's scale, the position
// unchanged. A width of 1200 at scale 1.5 is stored as 800, which becomes 1600 on a window with
// scale 2.
void StoreRect(TopLevelWindow const& window, PropList& list)
{
    RectT<int> const rect = window.UI_GetGlobalStructureRect();
    auto const unscaled = [&](int extent) {
        return RoundToInt(static_cast<float>(extent) / window.GetRecommendedScaleFactor());
    };
    list.SetValue(format::kRect, std::vector{rect.x, rect.y, unscaled(rect.width), unscaled(rect.height)});
}

void StoreBorderBar(TopLevelWindow const& window, format::BorderBar const& bar, PropList& list)
{
    TabPanel const* const panel = window.GetStaticElement(bar.side);
    // Presence is recorded even when false; the type and the minimized state follow only for a bar
    // that exists.
    list.SetValue(bar.present, panel != nullptr);
    if (!panel)
        return;

    list.SetValue(bar.tabType, panel->GetTabType());
    if (!bar.minimized.empty())
    {
        auto const* const element = dynamic_cast<WorkspaceBorderElement const*>(panel);
        // A panel that is no WorkspaceBorderElement is stored as not minimized.
        list.SetValue(bar.minimized, element && element->GetIsMinimized());
    }
}

} // namespace

void StoreTopLevelFrame(TopLevelWindow const& window, PropList& list, StoreAs form)
{
    StoreRect(window, list);
    // Other windows get no placement sublist, so restoring them falls back to the rectangle.
    if (window.IsMain())
        window.SaveWindowStateData(list.NewSubList(format::kPlacement));

    LayoutManager& layout = *window.GetLayoutManager();
    if (layout.HasMaximizedFrame())
        list.SetValue(format::kMaximizedPath, BuildMaximizedFramePath(*layout.GetMaximizedFrame()));
    // The root splitter's sublist lands directly in the window's list, where RestoreTopLevelFrame
    // looks for it.
    StoreSplitter(*layout.GetRootSplitter(), list, form);

    for (format::BorderBar const& bar : format::kBorderBars)
        StoreBorderBar(window, bar, list);
}

} // namespace kivworkspace::workspace
