/*
 * Starts the library, opens the main window with its menus and workspace, and runs the list of
 * features from start to quit. Features reach the menus, documents and workspace through the
 * `Application` they are given, so these must exist before `AddFeatures` runs. Menu items and
 * `ShowPanel` both open panels through `TogglePanel`, which works by tab type. A close of the main
 * window passes through `eventFilter`, which asks the features and then stops them; the destructor
 * stops them if that has not happened yet.
 */
#include "Application.h"

#include "Appearance.h"
#include "Downloads.h"
#include "FileCommands.h"
#include "KeptDocuments.h"
#include "LibraryPanels.h"
#include "Scripts.h"
#include "StatusBar.h"
#include "SwitcherData.h"
#include "ToolBar.h"
#include "TouchControls.h"
#include "WindowCommands.h"
#include "WorkspaceMenu.h"
#include "Workspaces.h"
#include "panels/DocumentPanels.h"

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/tools/ModuleInfo.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivcore/filesupport/File.h>
#include <kivui/qt/Bridge.h>
#include <kivui/skins/core/SkinManager.h>
#include <kivui/themes/qt/QtTheme.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>

namespace workbench {

namespace {

constexpr QSize kFirstWindowSize(1280, 800);
constexpr QSize kSmallestWindowSize(400, 240);
constexpr double kLargestShareOfScreen = 0.92;

void StartLibrary(Options const& options)
{
    // Comes before any feature exists, because `FileCommands` and `KeptDocuments` build their
    // paths from the preferences folder in their constructors.
    if (!options.preferencesFolder.isEmpty())
        kivcore::filesupport::Dir::SetPrefDir(kivcore::filesupport::Dir(options.preferencesFolder.toStdU16String()));

    kivworkspace::ModuleInfo::Get()->Initialize();
    ws::Workspace::SetStackedTabPanelsEnabled(true);
    kivui::skins::core::SkinManager::SetDefaultSet(options.skinSet);
    kivui::ui::UI_NodeManager::Get().SetScaleFactor(options.scale);
    kivui::qt::ApplyThemeToApplication();
}

/// Open is anywhere in the arrangement: in front or behind another tab, in a folded section, in a window of its own.
bool IsPanelOpen(ws::Workspace const& workspace, std::string const& tabType)
{
    return ws::WorkspaceUtils::FindFirstTabOfType(workspace, tabType) != nullptr;
}

/// The front tab of a group that no maximized group covers is in view, and so is every unfolded section of a stack.
bool IsPanelInView(ws::Workspace const& workspace, std::string const& tabType)
{
    bool frontmost = false;
    if (!ws::WorkspaceUtils::TabIsShown(workspace, tabType, frontmost))
        return false;

    // `TabIsShown` has said yes, so there is a tab to dereference. In a stack the panel's own
    // visibility counts instead of `frontmost`.
    ws::TabPanel const& panel = *ws::WorkspaceUtils::FindFirstTabOfType(workspace, tabType);
    return panel.InStackedFrame() ? panel.UI_IsShown() : frontmost;
}

void ToggleSection(ws::Workspace& workspace, ws::TabPanel& panel)
{
    if (IsPanelInView(workspace, panel.GetTabType()))
        return ws::WorkspaceUtils::CloseTab(workspace, &panel);

    // Another maximized group would cover the section, so it is restored before the focus moves.
    // If the panel's own group is the maximized one, it stays so.
    ws::TopLevelWindow& window = *panel.GetFrame()->GetTopLevelWindow();
    if (window.GetMaximizedFrame() != panel.GetFrame())
        window.RestoreMaximizedFrame();
    workspace.SetFocusedTabPanel(&panel);
}

} // namespace

template <typename Added>
void Application::Add()
{
    mFeatures.push_back(std::make_unique<Added>(*this));
}

// The order is that of the menu items, of `Start` and `Shown`, and of the questions at a quit:
// `FileCommands` deals with the editor's text before `KeptDocuments` saves and `Downloads` asks.
// `Stop` and destruction run backwards.
void Application::AddFeatures()
{
    Add<FileCommands>();
    Add<KeptDocuments>();
    Add<Workspaces>();
    Add<WorkspaceMenu>();
    Add<SwitcherData>();
    Add<WindowCommands>();
    Add<ToolBar>();
    Add<StatusBar>();
    Add<DocumentPanels>();
    Add<LibraryPanels>();
    Add<Downloads>();
    Add<Scripts>();
    if (mOptions.touch)
        Add<TouchControls>();
}

Application::Application(Options options) : mOptions(std::move(options))
{
    StartLibrary(mOptions);

    mWindow.setWindowTitle("Workbench");
    mWindow.setWindowIcon(GetApplicationIcon());
    // At scale 2 the wish is 2560 × 1600. On a screen with 1920 × 1080 available, each side is cut
    // separately to 92 percent, which gives 1766 × 994.
    mWindow.resize(
        (kFirstWindowSize * mOptions.scale).boundedTo(mWindow.screen()->availableSize() * kLargestShareOfScreen));
    // Bounded by the size just set, so that a small screen or a large scale cannot force the
    // window to grow again.
    mWindow.setMinimumSize((kSmallestWindowSize * mOptions.scale).boundedTo(mWindow.size()));
    mFileMenu = mWindow.menuBar()->addMenu("&File");
    mWindowMenu = mWindow.menuBar()->addMenu("&Window");

    mWorkspace = mOptions.touch ? MakeTouchWorkspace() : std::make_unique<HostWorkspace>();
    mWorkspace->AttachToClientApp(kivui::qt::ToPlatformWindow(mWindow));

    AddFeatures();
    // Follows the constructors of the features, so Quit comes below what they have added to this
    // menu by then.
    mFileMenu->addSeparator();
    AddCommand(
        *mFileMenu, "&Quit", [this] { mWindow.close(); }, Qt::CTRL | Qt::Key_Q);

    for (auto const& feature : mFeatures)
        feature->Start();
    mWindow.installEventFilter(this);
    mWindow.show();
    for (auto const& feature : mFeatures)
        feature->Shown();
}

Application::~Application()
{
    mWindow.removeEventFilter(this);
    Stop();
    // A vector does not promise in which order it destroys its elements. Popping from the back
    // removes the last feature first, while the workspace is still there.
    while (!mFeatures.empty())
        mFeatures.pop_back();
    mWorkspace.reset();

    // The panels' widgets are deleted late, and must not outlive the documents that they show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QAction* Application::AddCommand(QMenu& menu, QString const& text, std::function<void()> command,
                                 QKeySequence const& shortcut)
{
    QAction* const action = menu.addAction(text);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this, [command] { kivui::ui::CallReportingErrors(command); });
    return action;
}

void Application::AddPanel(QMenu& menu, QString const& text, std::unique_ptr<ws::TabCreator> creator,
                           QKeySequence const& shortcut)
{
    // Read before `release()`, which leaves `creator` null.
    std::string const tabType = creator->GetType();
    mWorkspace->RegisterTabCreator(creator.release());

    auto const toggle = [this, tabType] { TogglePanel(tabType); };
    QAction* const action = AddCommand(menu, text, toggle, shortcut);
    action->setCheckable(true);
    // A checkable action flips its own tick when it is triggered, and tabs also come and go
    // without the menu, so the tick is set anew each time the menu opens.
    connect(&menu, &QMenu::aboutToShow, this,
            [this, action, tabType] { action->setChecked(IsPanelOpen(*mWorkspace, tabType)); });
}

void Application::ShowPanel(std::string const& tabType)
{
    // Toggling a panel that is already in view could close it.
    if (!IsPanelInView(*mWorkspace, tabType))
        TogglePanel(tabType);
}

void Application::RememberHidingPanel(ws::TabPanel& panel)
{
    mHidingPanels[panel.GetTabType()] = &panel;
}

// There are three cases: a remembered panel without a tab is brought back itself, a panel in a
// stack is handled as a section, and anything else is toggled by type. The lookup in
// `mHidingPanels` is skipped for a docked panel; for a type that was never remembered it adds an
// empty entry.
void Application::TogglePanel(std::string const& tabType)
{
    ws::TabPanel* const docked = ws::WorkspaceUtils::FindFirstTabOfType(*mWorkspace, tabType);
    // Asked for by its type, a hidden panel would stay hidden, and a new one would open.
    boost::intrusive_ptr<ws::TabPanel> const hidden = docked ? nullptr : mHidingPanels[tabType].Get();
    if (hidden)
        ws::WorkspaceUtils::ToggleTabState(*mWorkspace, hidden, /*focusFirst=*/false);
    else if (docked && docked->InStackedFrame())
        ToggleSection(*mWorkspace, *docked);
    else
        ws::WorkspaceUtils::ToggleTabState(*mWorkspace, tabType, /*focusFirst=*/false);
}

bool Application::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::Close || mStopped)
        return false;

    // Stays false if a feature raises, so a failed question keeps the application running. The
    // first feature that refuses ends the round, and later ones are not asked.
    bool allowed = false;
    kivui::ui::CallReportingErrors([&] { allowed = std::ranges::all_of(mFeatures, &Feature::AllowQuit); });
    if (!allowed)
    {
        event->ignore();
        return true;
    }

    // Runs before the window closes, so features still find it open. `exit` then ends the event
    // loop without waiting for other windows.
    Stop();
    QCoreApplication::exit();
    return false;
}

void Application::Stop()
{
    // Both `eventFilter` and the destructor come here; the flag lets only the first call through.
    if (std::exchange(mStopped, true))
        return;

    // Each feature has its own guarded call, so an error in one does not keep the others from
    // stopping.
    for (auto feature = mFeatures.rbegin(); feature != mFeatures.rend(); ++feature)
        kivui::ui::CallReportingErrors([&] { (*feature)->Stop(); });
}

} // namespace workbench
