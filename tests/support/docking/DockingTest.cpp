#include "support/docking/DockingTest.h"

#include "support/docking/Arrangement.h"

#include <kivworkspace/tools/ModuleInfo.h>

#include <kivui/controls/UI_TabWell.h>
#include <kivui/qt/Bridge.h>

#include <boost/algorithm/string.hpp>

namespace test {

namespace {

RectT<int> FloatingWindowRect(int index)
{
    constexpr int kPerColumn = 4;
    return {20 + index / kPerColumn * 30, 40 + index % kPerColumn * 340, 600, 320};
}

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

DockingTest::DockingTest()
{
    kivworkspace::ModuleInfo::Get()->Initialize();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        mTabTypes[std::string(1, letter)] = {};
    Restart();
}

DockingTest::~DockingTest()
{
    workspace.reset();
    appWindow.reset();
    Workspace::SetStackedTabPanelsEnabled(false);
    SuppressPanelMenuItems(false);
}

void DockingTest::Restart(std::unique_ptr<TestWorkspace> newWorkspace)
{
    workspace = std::move(newWorkspace);
    appWindow = std::make_unique<QMainWindow>();
    appWindow->setGeometry(kMainRect.x, kMainRect.y, kMainRect.width, kMainRect.height);

    workspace->AttachToClientApp(kivui::qt::ToPlatformWindow(*appWindow));
    for (auto const& [tabType, traits] : mTabTypes)
        workspace->RegisterTabCreator(new TestCreator(tabType, traits));

    appWindow->show();
    Settle();
}

void DockingTest::Register(std::string const& tabType, PanelTraits traits)
{
    std::unique_ptr<TabCreator const> const old(workspace->FindCreator(tabType));
    workspace->UnregisterTabCreator(tabType);
    workspace->RegisterTabCreator(new TestCreator(tabType, traits));
    mTabTypes[tabType] = std::move(traits);
}

void DockingTest::Build(std::string_view text, StackedViewState groupFlags)
{
    std::vector<std::string> windows;
    boost::split(windows, text, boost::is_any_of("|"));

    arrangement::Build(MainWindow(), windows.front(), groupFlags);
    for (std::size_t i = 1; i < windows.size(); ++i)
    {
        auto const window = workspace->AddTopLevelWindow(/*interim=*/false, nullptr);
        window->UI_SetGlobalStructureRect(FloatingWindowRect(static_cast<int>(i) - 1));
        arrangement::Build(*window, windows[i], groupFlags);
        window->UI_Show(true);
    }
    Settle();

    for (auto const& window : workspace->GetTopLevelWindows())
    {
        if (window->GetRootFrame())
        {
            window->Activate(/*focusFront=*/true);
            break;
        }
    }
    Settle();
    workspace->events.clear();
}

std::string DockingTest::Arrangement() const
{
    std::vector<std::string> windows;
    for (auto const& window : workspace->GetTopLevelWindows())
        windows.push_back(arrangement::Describe(*window));
    return boost::join(windows, " | ");
}

std::string DockingTest::FocusedTab() const
{
    return TypeOf(workspace->GetFocusedTabPanel());
}

std::string DockingTest::FrontTabBeside(std::string const& tabType) const
{
    return TypeOf(GroupOf(tabType).GetFrontTabPanel());
}

TestPanel* DockingTest::FindPanel(std::string const& tabType) const
{
    return dynamic_cast<TestPanel*>(WorkspaceUtils::FindFirstTabOfType(*workspace, tabType));
}

TestPanel& DockingTest::PanelOf(std::string const& tabType) const
{
    TestPanel* panel = FindPanel(tabType);
    if (!panel)
        throw std::logic_error("No test panel " + tabType + " in " + Arrangement());
    return *panel;
}

WorkspaceFrame& DockingTest::GroupOf(std::string const& tabType) const
{
    TabPanel const* panel = WorkspaceUtils::FindFirstTabOfType(*workspace, tabType);
    if (!panel)
        throw std::logic_error("No panel " + tabType + " in " + Arrangement());
    return dynamic_cast<WorkspaceFrame&>(*panel->GetFrame());
}

TopLevelWindow& DockingTest::WindowOf(std::string const& tabType) const
{
    return *GroupOf(tabType).GetTopLevelWindow();
}

TopLevelWindow& DockingTest::MainWindow() const
{
    return *workspace->GetMainTopLevelWindow();
}

RectT<int> DockingTest::RectOf(std::string const& tabType) const
{
    return GroupOf(tabType).UI_GetGlobalRect();
}

RectT<int> DockingTest::TabRectOf(std::string const& tabType) const
{
    WorkspaceFrame const& group = GroupOf(tabType);
    int index = 0;
    TabPanel const* panel = WorkspaceUtils::FindFirstTabOfType(*workspace, tabType, &index);
    return group.GetTabWell(*panel)->GetTabItem(group.IsStacked() ? 0 : index)->UI_GetGlobalRect();
}

PointT<int> DockingTest::TabOf(std::string const& tabType) const
{
    RectT<int> const tab = TabRectOf(tabType);
    return {tab.x + tab.width / 4, tab.Center().y};
}

PointT<int> DockingTest::GripOf(std::string const& tabType) const
{
    WorkspaceFrame const& group = GroupOf(tabType);
    return group.GetTabWell(*group.GetTabPanel(0))->GetFlyout()->GetGlobalGripperRect().Center();
}

PointT<int> DockingTest::ZoneOf(std::string const& tabType, DropType zone) const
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

PointT<int> DockingTest::EdgeOf(DropType edge, TopLevelWindow const* window) const
{
    RectT<int> strip;
    (window ? *window : MainWindow()).GetEdgeDropZoneRect(edge, strip, /*narrow=*/true);

    // Off the halves and thirds, where bars tend to lie.
    if (strip.width > strip.height)
        return {strip.x + strip.width / 3 + 10, strip.Center().y};
    return {strip.Center().x, strip.y + strip.height / 3 + 10};
}

PointT<int> DockingTest::BarBetween(std::string const& first, std::string const& second) const
{
    RectT<int> const shared = RectOf(first).Deflated(-1, -1) & RectOf(second).Deflated(-1, -1);
    if (shared.IsEmpty())
        throw std::logic_error(first + " and " + second + " are no neighbours in " + Arrangement());
    return shared.Center();
}

void DockingTest::Close(std::string const& tabType)
{
    int index = 0;
    WorkspaceUtils::FindFirstTabOfType(*workspace, tabType, &index);
    workspace->RemoveTab(&GroupOf(tabType), index, /*cacheData=*/true, /*allowObliterate=*/true);
    Settle();
}

} // namespace test
