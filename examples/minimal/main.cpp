// Two Qt widgets in panels that the user can resize, dock, group and float.

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/tools/ModuleInfo.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivui/qt/Bridge.h>
#include <kivui/themes/qt/QtTheme.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QMainWindow>
#include <QPlainTextEdit>

using namespace kivworkspace::workspace;

/// Makes panels that show one `Widget`.
template <typename Widget>
class WidgetCreator : public TabCreator
{
public:
    WidgetCreator(std::string tabType, std::u16string name) : TabCreator(std::move(tabType)), mName(std::move(name)) {}

    boost::intrusive_ptr<TabPanel> CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override
    {
        auto panel = kivui::MakeRef<TabPanel>(workspace, frame, /*wantsFocus=*/true, GetType(), mName);
        kivui::qt::SetContentWidget(*panel, new Widget);
        return panel;
    }

private:
    std::u16string mName;
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kivworkspace::ModuleInfo::Get()->Initialize();
    kivui::qt::ApplyThemeToApplication();

    QMainWindow window;
    window.resize(900, 560);

    Workspace workspace;
    workspace.AttachToClientApp(kivui::qt::ToPlatformWindow(window));
    workspace.RegisterTabCreator(new WidgetCreator<QPlainTextEdit>("Text", u"Text"));
    workspace.RegisterTabCreator(new WidgetCreator<QCalendarWidget>("Calendar", u"Calendar"));

    TopLevelWindow* mainWindow = workspace.GetMainTopLevelWindow();
    auto const text = mainWindow->CreateRootFrame("Text", /*show=*/true, /*sizeToPreferred=*/false);
    mainWindow->AddTabbedFrame(text.get(), "Calendar", LayoutManager::InsertionType::kRight);

    window.show();
    return QApplication::exec();
}
