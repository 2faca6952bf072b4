// Three Qt widgets in panels that the user can resize, dock, group and float.

#include <kivworkspace/layout/LayoutManager.h>
#include <kivworkspace/tools/ModuleInfo.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/utility/Strings.h>
#include <kivui/qt/Bridge.h>
#include <kivui/themes/qt/QtTheme.h>

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <string>
#include <vector>

using namespace kivworkspace::workspace;

/// Makes the panels of one tab type, each around a new widget.
struct WidgetCreator : TabCreator
{
    WidgetCreator(std::string tabType, QWidget* (*make)()) : TabCreator(std::move(tabType)), makeWidget(make) {}

    boost::intrusive_ptr<TabPanel> CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override
    {
        std::u16string const name = kivcore::utility::UTF8to16(GetType());
        auto panel = kivui::MakeRef<TabPanel>(workspace, frame, /*wantsFocus=*/true, GetType(), name);
        kivui::qt::SetContentWidget(*panel, makeWidget());
        return panel;
    }

    QWidget* (*makeWidget)();
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb"); // Drags need screen positions, which Wayland does not give.
    QApplication application(argc, argv);
    kivworkspace::ModuleInfo::Get()->Initialize();
    kivui::qt::ApplyThemeToApplication();

    QMainWindow window;
    window.resize(900, 560);

    Workspace workspace;
    workspace.AttachToClientApp(kivui::qt::ToPlatformWindow(window));
    workspace.RegisterTabCreator(new WidgetCreator("Text", []() -> QWidget* { return new QPlainTextEdit; }));
    workspace.RegisterTabCreator(new WidgetCreator("Table", []() -> QWidget* { return new QTableWidget(30, 4); }));
    workspace.RegisterTabCreator(new WidgetCreator("Notes", []() -> QWidget* { return new QPlainTextEdit; }));

    // Text and Notes are two tabs of one group, and Table has a group of its own on their right.
    TopLevelWindow* mainWindow = workspace.GetMainTopLevelWindow();
    auto const texts = mainWindow->CreateRootFrame(std::vector<std::string>{"Text", "Notes"}, /*show=*/true);
    mainWindow->AddTabbedFrame(texts.get(), "Table", LayoutManager::InsertionType::kRight);

    window.show();
    return QApplication::exec();
}
