#pragma once

#include "support/UITest.h"
#include "support/docking/WorkspaceProbe.h"

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <QMainWindow>

namespace test {

/// A workspace in a shown application window, with the tab types "A" to "Z".
///
/// Arrangements are written like this:
///
///     [A B]               a tabbed group
///     {A B}               a stacked group
///     V([A] [B] [C])      side by side, with vertical bars between them
///     H([A] [B])          one above the other
///     [A] | [B] | [C]     the main window and two floating windows
///     -                   a window without groups
///
/// A panel is named by its tab type; the first open one of the type is meant. Points are in screen coordinates. Asking
/// for a place of a panel that is not open raises, which fails the test.
class DockingTest : public UITest, public WorkspaceProbe
{
protected:
    /// The main window's content. Floating windows are built to the left of it.
    static constexpr RectT<int> kMainRect{800, 100, 1200, 800};
    /// Far from every window that `Build` makes.
    static constexpr PointT<int> kOutside{900, 1050};

    DockingTest();
    ~DockingTest() override;

    /// Starts afresh in a new application window, with the same tab types. A test may bring its own workspace.
    void Restart(std::unique_ptr<TestWorkspace> newWorkspace = std::make_unique<TestWorkspace>());
    /// Saves the workspace, restarts, and restores what was saved, as a host does at its next start.
    void SaveAndRestoreInANewRun();

    /// Adds a tab type, or replaces one.
    void Register(std::string const& tabType, PanelTraits traits = {});

    /// Fills the main window, and adds the floating ones. Neighbours share their room evenly, every group has its first
    /// tab in front, the very first panel has the focus, and the workspace's log is empty.
    void Build(std::string_view arrangement, StackedViewState groupFlags = kSmallTabs);

    /// Null when no such panel is open.
    TestPanel* FindPanel(std::string const& tabType) const;
    TestPanel& PanelOf(std::string const& tabType) const;

    /// Closes the panel as its close button would.
    void Close(std::string const& tabType);

    std::unique_ptr<QMainWindow> appWindow;
    std::unique_ptr<TestWorkspace> workspace;

private:
    Workspace& GetProbedWorkspace() const override { return *workspace; }

    std::map<std::string, PanelTraits> mTabTypes;
};

} // namespace test
