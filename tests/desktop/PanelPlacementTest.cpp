#include "desktop/WorkbenchTest.h"

#include <workbench/Application.h>

#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivui/qt/Bridge.h>
#include <kivui/ui/qt/Conversions.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace test {
namespace {

/// The sample host's Window menu, used with the pointer, and where what it opens goes.
class PanelPlacement : public WorkbenchTest
{
protected:
    TabPanel* Find(std::string const& tabType) const
    {
        return WorkspaceUtils::FindFirstTabOfType(application->GetWorkspace(), tabType);
    }

    void ChooseFromWindowMenu(QString const& item)
    {
        QMenuBar const& bar = *application->GetWindow().menuBar();
        QPoint const title = bar.mapToGlobal(bar.actionGeometry(application->GetWindowMenu().menuAction()).center());
        WhenMenu({item});
        mouse.Click({title.x(), title.y()});
        EXPECT_TRUE(WaitUntil([] { return !QApplication::activePopupWidget(); })) << qPrintable(item);
        SettleDesktop();
    }

    /// The window with its frame, where the window manager shows it.
    static RectT<int> FrameOnScreen(TopLevelWindow const& window)
    {
        SettleDesktop();
        return kivui::qt::FromQRect(kivui::qt::GetWidget(window)->window()->windowHandle()->frameGeometry());
    }
};

TEST_F(PanelPlacement, AClosedHistoryComesBackInItsPlaceThroughTheWindowMenu)
{
    std::string const arrangement = Arrangement();
    RectT<int> const place = Find("History")->UI_GetGlobalRect();
    ChooseFromWindowMenu("History");
    ASSERT_EQ(Find("History"), nullptr);

    ChooseFromWindowMenu("History");
    Screenshot("history back");
    ASSERT_TRUE(Find("History"));
    EXPECT_EQ(Arrangement(), arrangement);
    EXPECT_EQ(Find("History")->UI_GetGlobalRect(), place);
}

TEST_F(PanelPlacement, PanelsThatOpenInWindowsOfTheirOwnOpenAtOnePlaceOfTheMainWindowsMonitor)
{
    // On the desktop's one monitor; each panel then gives its window the size that it prefers.
    constexpr PointT<int> kUnplaced(100, 100);
    Build("V([Files] [Sketch])");
    std::pair<QString, std::string> const opened[] = {
        {"Console", "ConsolePanel"}, {"Threads", "ThreadPanel"}, {"Debug Monitor", "DebugMonitor"}};
    for (auto const& [item, tabType] : opened)
    {
        ChooseFromWindowMenu(item);
        EXPECT_EQ(FrameOnScreen(WindowOf(tabType)).Origin(), kUnplaced) << qPrintable(item);
    }
    Screenshot("unplaced windows");
}

} // namespace
} // namespace test
