/*
 * Hosts a workspace in a shown application window and gives tests ways to arrange, restart, save
 * and query it by tab type. The tab types and their traits are kept outside the workspace, so each
 * restart can register them again. Steps that change windows end in Settle, so that tests look at
 * a finished state.
 */
#include "support/docking/DockingTest.h"

#include "support/docking/Arrangement.h"

#include <kivworkspace/savedworkspaces/LayoutData.h>
#include <kivworkspace/tools/ModuleInfo.h>

#include <kivcore/proplist/PropList.h>

#include <kivui/qt/Bridge.h>

#include <boost/algorithm/string.hpp>

namespace test {

namespace {

RectT<int> FloatingWindowRect(int index)
{
    // Index 0 lies at (20, 40) and index 3 at (20, 1060); index 4 starts the next column at (50,
    // 40). Rows are 340 apart for a height of 320, so windows in one column do not overlap.
    constexpr int kPerColumn = 4;
    return {20 + index / kPerColumn * 30, 40 + index % kPerColumn * 340, 600, 320};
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
    // The workspace goes before the window it is attached to.
    workspace.reset();
    appWindow.reset();
    Workspace::SetStackedTabPanelsEnabled(false);
    SuppressPanelMenuItems(false);
}

void DockingTest::Restart(std::unique_ptr<TestWorkspace> newWorkspace)
{
    // This destroys the old workspace while its window still exists; the window is replaced only
    // afterwards.
    workspace = std::move(newWorkspace);
    appWindow = std::make_unique<QMainWindow>();
    appWindow->setGeometry(kMainRect.x, kMainRect.y, kMainRect.width, kMainRect.height);

    workspace->AttachToClientApp(kivui::qt::ToPlatformWindow(*appWindow));
    for (auto const& [tabType, traits] : mTabTypes)
        workspace->RegisterTabCreator(new TestCreator(tabType, traits));

    appWindow->show();
    Settle();
}

void DockingTest::SaveAndRestoreInANewRun()
{
    kivcore::proplist::PropList data;
    // The state must be saved first, because Restart destroys this workspace.
    SaveWorkspace(*workspace, data, {});
    Restart();
    RestoreWorkspace(*workspace, data, /*applyMainPlacement=*/false, /*restoreMaximized=*/true,
                     /*forceRelayout=*/false);
    Settle();
}

void DockingTest::Register(std::string const& tabType, PanelTraits traits)
{
    // Holding the old creator here frees it at the end of the call, after its replacement is
    // registered.
    std::unique_ptr<TabCreator const> const old(workspace->FindCreator(tabType));
    workspace->UnregisterTabCreator(tabType);
    workspace->RegisterTabCreator(new TestCreator(tabType, traits));
    // Recorded so that a later Restart uses the new traits too; the move comes last because the
    // creator above needed a copy.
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

    // Windows without a root frame are passed over, so an empty main window does not take the
    // activation.
    for (auto const& window : workspace->GetTopLevelWindows())
    {
        if (window->GetRootFrame())
        {
            window->Activate(/*focusFront=*/true);
            break;
        }
    }
    Settle();
    // Cleared only after the last Settle, so events caused by the building itself do not reach the
    // test.
    workspace->events.clear();
}

TestPanel* DockingTest::FindPanel(std::string const& tabType) const
{
    // Also null when the open panel of that type is not a TestPanel.
    return dynamic_cast<TestPanel*>(WorkspaceUtils::FindFirstTabOfType(*workspace, tabType));
}

TestPanel& DockingTest::PanelOf(std::string const& tabType) const
{
    TestPanel* panel = FindPanel(tabType);
    if (!panel)
        throw std::logic_error("No test panel " + tabType + " in " + Arrangement());
    return *panel;
}

void DockingTest::Close(std::string const& tabType)
{
    int index = 0;
    WorkspaceUtils::FindFirstTabOfType(*workspace, tabType, &index);
    workspace->RemoveTab(&GroupOf(tabType), index, /*cacheData=*/true, /*allowObliterate=*/true);
    Settle();
}

} // namespace test
