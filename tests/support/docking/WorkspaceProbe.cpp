#include "support/docking/WorkspaceProbe.h"

#include "support/docking/Arrangement.h"

#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivui/controls/tabwell/UI_TabWell.h>

#include <boost/algorithm/string/join.hpp>

namespace test {

namespace {

PointT<int> Centroid(std::vector<PointT<int>> const& corners)
{
    PointT<int> sum;
    for (PointT<int> const& corner : corners)
        sum += corner;
    int const count = static_cast<int>(corners.size());
    return {sum.x / count, sum.y / count};
}

std::string TypeOf(TabPanel const* panel)
{
    return panel ? panel->GetTabType() : "";
}

} // namespace

std::string WorkspaceProbe::Arrangement() const
{
    std::vector<std::string> windows;
    for (auto const& window : GetProbedWorkspace().GetTopLevelWindows())
        windows.push_back(arrangement::Describe(*window));
    return boost::join(windows, " | ");
}

std::string WorkspaceProbe::FocusedTab() const
{
    return TypeOf(GetProbedWorkspace().GetFocusedTabPanel());
}

std::string WorkspaceProbe::FrontTabBeside(std::string const& tabType) const
{
    return TypeOf(GroupOf(tabType).GetFrontTabPanel());
}

WorkspaceFrame& WorkspaceProbe::GroupOf(std::string const& tabType) const
{
    TabPanel const* panel = WorkspaceUtils::FindFirstTabOfType(GetProbedWorkspace(), tabType);
    if (!panel)
        throw std::logic_error("No panel " + tabType + " in " + Arrangement());
    return dynamic_cast<WorkspaceFrame&>(*panel->GetFrame());
}

TopLevelWindow& WorkspaceProbe::WindowOf(std::string const& tabType) const
{
    return *GroupOf(tabType).GetTopLevelWindow();
}

TopLevelWindow& WorkspaceProbe::MainWindow() const
{
    return *GetProbedWorkspace().GetMainTopLevelWindow();
}

RectT<int> WorkspaceProbe::RectOf(std::string const& tabType) const
{
    return GroupOf(tabType).UI_GetGlobalRect();
}

RectT<int> WorkspaceProbe::TabRectOf(std::string const& tabType) const
{
    WorkspaceFrame const& group = GroupOf(tabType);
    int index = 0;
    TabPanel const* panel = WorkspaceUtils::FindFirstTabOfType(GetProbedWorkspace(), tabType, &index);
    return group.GetTabWell(*panel)->GetTabItem(group.IsStacked() ? 0 : index)->UI_GetGlobalRect();
}

PointT<int> WorkspaceProbe::TabOf(std::string const& tabType) const
{
    RectT<int> const tab = TabRectOf(tabType);
    return {tab.x + tab.width / 4, tab.Center().y};
}

PointT<int> WorkspaceProbe::GripOf(std::string const& tabType) const
{
    WorkspaceFrame const& group = GroupOf(tabType);
    return group.GetTabWell(*group.GetTabPanel(0))->GetFlyout()->GetGlobalGripperRect().Center();
}

PointT<int> WorkspaceProbe::ZoneOf(std::string const& tabType, DropType zone) const
{
    WorkspaceFrame& group = GroupOf(tabType);
    if (zone == DropType::kTabWell)
    {
        RectT<int> const well = group.GetTabWellGlobalRect();
        RectT<int> const lastTab = group.UI_LocalToGlobal(group.GetTabRects().back());
        return {(lastTab.Right() + well.Right()) / 2, well.Center().y};
    }

    TopLevelWindow const& window = WindowOf(tabType);
    RectT<int> const rect = group.UI_LocalToGlobal(group.GetFrameRect());
    std::vector<int> exclusions;
    window.CalculateDropZoneExclusionsForEdges(rect, exclusions);
    for (DropZone const& candidate : window.GetLayoutManager()->GetDropZones(group.GetLMFrame(), rect, exclusions))
    {
        if (candidate.GetType() == zone && !candidate.GetArea().empty())
            return Centroid(candidate.GetArea());
    }
    throw std::logic_error("The group of " + tabType + " has no such zone");
}

PointT<int> WorkspaceProbe::EdgeOf(DropType edge, TopLevelWindow const* window) const
{
    RectT<int> strip;
    (window ? *window : MainWindow()).GetEdgeDropZoneRect(edge, strip, /*narrow=*/true);

    // Off the halves and thirds, where bars tend to lie.
    if (strip.width > strip.height)
        return {strip.x + strip.width / 3 + 10, strip.Center().y};
    return {strip.Center().x, strip.y + strip.height / 3 + 10};
}

PointT<int> WorkspaceProbe::BarBetween(std::string const& first, std::string const& second) const
{
    RectT<int> const shared = RectOf(first).Deflated(-1, -1) & RectOf(second).Deflated(-1, -1);
    if (shared.IsEmpty())
        throw std::logic_error(first + " and " + second + " are no neighbours in " + Arrangement());
    return shared.Center();
}

} // namespace test
