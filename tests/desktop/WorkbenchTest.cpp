/*
 * Drives the sample application with a real pointer on the desktop, and brings it to a known state
 * before each test. Menus and dialogs run event loops of their own, so the steps to take inside
 * them are registered with WhenModal before the click that opens them. Choose and the functions
 * built on WhenMenu follow that order: register, click, then wait until the popups have gone.
 */
#include "desktop/WorkbenchTest.h"

#include "support/docking/Arrangement.h"
#include "support/docking/SwitcherProbe.h"

#include <workbench/Application.h>

#include <kivui/controls/tabwell/UI_TabWell.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace test {

WorkbenchTest::WorkbenchTest()
{
    Start();
}

WorkbenchTest::~WorkbenchTest() = default;

void WorkbenchTest::Start()
{
    // A new process has a new switcher manager.
    application.reset();
    switcher::ResetModel();

    workbench::Options options;
    options.preferencesFolder = preferences.path();
    application = std::make_unique<workbench::Application>(options);

    QMainWindow& window = application->GetWindow();
    // Wait for the window to be active first, so that the changes of state and size below meet a
    // window that is already up.
    EXPECT_TRUE(WaitUntil([&] { return window.isActiveWindow(); }));
    window.showNormal();
    SettleDesktop();
    // A fixed rectangle gives the tests the same room, whatever size the application chose for
    // itself.
    MainWindow().UI_SetGlobalStructureRect({20, 20, 1280, 820});
    SettleDesktop();
}

Workspace& WorkbenchTest::GetProbedWorkspace() const
{
    return application->GetWorkspace();
}

void WorkbenchTest::Build(std::string_view text)
{
    // The old panels go first, so that the main window holds nothing but what the text describes.
    GetProbedWorkspace().DestroyTabPanels();
    arrangement::Build(MainWindow(), text, kSmallTabs);
    MainWindow().Activate(/*focusFront=*/true);
    SettleDesktop();
}

PointT<int> WorkbenchTest::Outside() const
{
    return {MainWindow().UI_GetGlobalStructureRect().Right() + 120, 200};
}

void WorkbenchTest::WhenMenu(QStringList const& items, std::function<void(QWidget&)> const& inDialog)
{
    // Captures copies, because the steps run after this function has returned and its arguments
    // may be gone.
    WhenModal([=, this](QWidget&) {
        for (QString const& text : items)
        {
            auto const* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            QList<QAction*> const actions = menu->actions();
            auto const action = std::ranges::find(actions, text, &QAction::text);
            if (action == actions.end())
            {
                ADD_FAILURE() << "The menu has no " << qPrintable(text);
                // Closes the menu with everything else, as an open popup would keep the test
                // waiting.
                return QApplication::closeAllWindows();
            }

            QPoint const point = menu->mapToGlobal(menu->actionGeometry(*action).center());
            QMenu const* const submenu = (*action)->menu();
            // In one jump: a slow way there would cross the parent menu's other items, which closes a submenu.
            mouse.MoveTo({point.x() - 1, point.y()});
            Screenshot("menu " + text);
            // Only an item without a submenu can open the dialog, and its steps must be in place
            // before the click.
            if (inDialog && !submenu)
                WhenModal(inDialog);
            mouse.Click({point.x(), point.y()});
            // One comparison serves both cases: a submenu has to be the active popup, and for a
            // last item the pointer is null, so no popup may remain.
            EXPECT_TRUE(WaitUntil([&] { return QApplication::activePopupWidget() == submenu; }));
        }
    });
}

void WorkbenchTest::Choose(PointT<int> const& point, QStringList const& items,
                           std::function<void(QWidget&)> const& inDialog)
{
    // Without a dialog there is nothing to wait for but the menus.
    bool done = !inDialog;
    WhenMenu(
        items, !inDialog ? std::function<void(QWidget&)>() : [&](QWidget& dialog) {
            inDialog(dialog);
            done = true;
        });
    // The click comes last, since the menu it opens may block until the registered steps have run.
    mouse.Click(point);
    EXPECT_TRUE(WaitUntil([&] { return done && !QApplication::activePopupWidget(); }))
        << qPrintable(items.last()) << (done ? ": a menu stayed open" : ": its dialog never came");
    SettleDesktop();
}

void WorkbenchTest::ChooseFromWindowMenu(QString const& item, std::function<void(QWidget&)> const& inDialog)
{
    QMenuBar const& bar = *application->GetWindow().menuBar();
    QPoint const point = bar.mapToGlobal(bar.actionGeometry(application->GetWindowMenu().menuAction()).center());
    // The texts are compared whole, so the mnemonic's ampersand is part of the name.
    Choose({point.x(), point.y()}, {"&Workspace", item}, inDialog);
}

void WorkbenchTest::Carry(PointT<int> const& from, PointT<int> const& to)
{
    mouse.PressAt(from);
    mouse.GlideTo(from + PointT<int>(10, 80), 3);
    mouse.GlideTo(to, 3);
}

void WorkbenchTest::Move(PointT<int> const& from, PointT<int> const& to)
{
    Carry(from, to);
    mouse.Release();
}

void WorkbenchTest::ChooseFromTabMenu(std::string const& tabType, QStringList const& items)
{
    WhenMenu(items);
    // Brings the tab to the front, which is why the frontmost item below is the one asked for.
    // This click opens no menu, so the registered steps wait for the next.
    mouse.Click(TabOf(tabType));
    kivui::controls::UI_TabWell const& well = *GroupOf(tabType).GetTabWell();
    kivui::controls::UI_TabItem const& tab = *well.GetTabItem(well.GetFrontmost());
    mouse.Click(ToIntPoint(tab.UI_LocalToGlobalF(tab.GetMarkRect(kivui::controls::UI_TabItem::Mark::kMenu).Center())));
}

} // namespace test
