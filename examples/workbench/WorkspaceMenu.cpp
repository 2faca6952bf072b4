/*
 * Builds the Workspace submenu from two sources: Qt actions that call the workspace's own command
 * hooks, and a library helper whose menu is bound into the same QMenu. Choices in the bound part
 * come back as command ids and go to the helper.
 */
#include "WorkspaceMenu.h"

#include "Workspaces.h"

#include <QMenu>

namespace workbench {

namespace {

void AddCommands(QMenu& menu, Application& application, ws::Manager& manager)
{
    // Takes a pointer to a member function and asks the application for its workspace only when
    // the command runs.
    auto const add = [&](QString const& text, void (ws::Workspace::*hook)()) {
        return application.AddCommand(menu, text, [&application, hook] { (application.GetWorkspace().*hook)(); });
    };

    QAction* const reset = add("Reset to Saved Layout", &ws::Workspace::DoWorkspaceCmdReset);
    QAction* const save = add("Save Changes to this Workspace", &ws::Workspace::DoWorkspaceCmdSave);
    add("New Workspace...", &ws::Workspace::DoWorkspaceCmdNew);
    add("Delete Workspace...", &ws::Workspace::DoWorkspaceCmdDelete);
    menu.addSeparator();
    add("Edit Workspaces...", &ws::Workspace::DoWorkspaceCmdEdit);

    // Resetting and saving need a current workspace, so both are checked again whenever the menu
    // opens.
    QObject::connect(&menu, &QMenu::aboutToShow, [reset, save, &manager] {
        reset->setEnabled(manager.HasCurrentWorkspace());
        save->setEnabled(manager.HasCurrentWorkspace());
    });
}

} // namespace

WorkspaceMenu::WorkspaceMenu(Application& application)
{
    // The Workspaces feature must have been added before this one, since the result of the search
    // is used at once.
    ws::Manager& manager = application.FindFeature<Workspaces>()->GetManager();
    QMenu& menu = *application.GetWindowMenu().addMenu("&Workspace");
    application.GetWindowMenu().addSeparator();
    AddCommands(menu, application, manager);

    // The helper asks for ranges of command ids. The host's own commands are Qt actions, so every id is free.
    auto const acquireIDs = boost::make_shared<boost::function<unsigned int(unsigned int)>>(
        [next = 1u](unsigned int count) mutable { return std::exchange(next, next + count); });
    // Ids are handed out from 1 upwards without gaps: a first request for 10 gets 1, and the next
    // request gets 11.
    mHelper = ws::PlatformMenuHelperBase::NewPlatformMenuHelper(/*menu=*/nullptr, manager, acquireIDs);
    mBinding = std::make_unique<kivui::qt::MenuBinding>(
        menu, *mHelper->GetMenu(), [this](unsigned int command) { mHelper->HandleCommand(command); });
    manager.AddMenuHelper(mHelper.get());
}

} // namespace workbench
