#include "WorkspaceMenu.h"

#include "Workspaces.h"

#include <QMenu>

namespace workbench {

namespace {

void Fill(QMenu& menu, Application& application)
{
    ws::Manager& manager = application.FindFeature<Workspaces>()->GetManager();
    std::vector<std::u16string> names;
    manager.GetUISortedWorkspaceNames(names);

    menu.clear();
    for (std::u16string const& name : names)
    {
        QAction* const item = application.AddCommand(menu, QString::fromStdU16String(name).replace("&", "&&"),
                                                     [&manager, name] { manager.SetCurrentWorkspace(name); });
        item->setCheckable(true);
        item->setChecked(name == manager.GetCurrentWorkspace());
    }
}

} // namespace

WorkspaceMenu::WorkspaceMenu(Application& application)
{
    QMenu* const menu = application.GetWindowMenu().addMenu("&Workspace");
    application.GetWindowMenu().addSeparator();
    QObject::connect(menu, &QMenu::aboutToShow, [menu, &application] { Fill(*menu, application); });
}

} // namespace workbench
