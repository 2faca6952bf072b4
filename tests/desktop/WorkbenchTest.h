#pragma once

#include "desktop/Desktop.h"
#include "support/docking/WorkspaceProbe.h"

#include <kivworkspace/workspace/TopLevelWindow.h>

#include <QTemporaryDir>

namespace workbench {
class Application;
}

namespace test {

/// The sample host on the desktop, in this process and with preferences of its own. Panels are named by their tab
/// types, such as "Editor".
class WorkbenchTest : public DesktopTest, public WorkspaceProbe
{
protected:
    WorkbenchTest();
    ~WorkbenchTest() override;

    /// Starts the application with these preferences, after ending the one that runs.
    void Start();

    /// Replaces all that the main window holds, in the notation of `DockingTest`.
    void Build(std::string_view arrangement);

    /// A point on the desktop, clear of the main window.
    PointT<int> Outside() const;

    /// Clicks through the items of these texts once the next menu opens, and then takes the steps in the dialog that
    /// the last item opens.
    void WhenMenu(QStringList const& items, std::function<void(QWidget& dialog)> const& inDialog = {});

    /// Clicks the point, then through the menu that opens; returns when the dialog that follows is closed.
    void Choose(PointT<int> const& point, QStringList const& items,
                std::function<void(QWidget& dialog)> const& inDialog = {});
    /// The same from Window > Workspace.
    void ChooseFromWindowMenu(QString const& item, std::function<void(QWidget& dialog)> const& inDialog = {});

    /// Opens the panel's menu by its button, and clicks through the items of these texts.
    void ChooseFromTabMenu(std::string const& tabType, QStringList const& items);

    /// Presses, goes down out of the tab well first, as a hand would, and then to the target, still pressed.
    void Carry(PointT<int> const& from, PointT<int> const& to);
    /// The same, and lets go there.
    void Move(PointT<int> const& from, PointT<int> const& to);

    QTemporaryDir preferences;
    std::unique_ptr<workbench::Application> application;

private:
    Workspace& GetProbedWorkspace() const override;
};

} // namespace test
