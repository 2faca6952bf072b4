#include <kivworkspace/savedworkspaces/WorkspaceCommands.h>

#include <kivworkspace/savedworkspaces/ManagerBase.h>
#include <kivworkspace/savedworkspaces/WorkspaceLabel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/config/Localizer.h>
#include <kivui/dialogs/UI_MessageBox.h>

namespace kivworkspace::workspaceutils {

namespace dialogs = kivui::dialogs;
using kivcore::config::WideLocalizedString;
using kivui::ui::UI_Node;
using workspace::ManagerBase;

namespace {

bool ConfirmReplace(std::u16string const& name, UI_Node const* parent)
{
    return dialogs::SimpleConfirmationBox(
        WideLocalizedString("$$$/kivworkspace/workspaceutils/ReplaceWSTitle=New Workspace"),
        WideLocalizedString("$$$/kivworkspace/workspaceutils/ReplaceWSPrompt="
                            "A workspace called \"@0\" already exists.  Would you like to replace \"@1\"?",
                            {name, name}),
        parent, /*defaultResponse=*/dialogs::UI_MessageBox::Response::kDeclined);
}

} // namespace

bool RequestCreateNewWorkspace(quelm::SupplierInterface const* /*supplier*/, intrusive_ptr<UI_Node> parent,
                               ManagerBase& manager)
{
    std::u16string name = WideLocalizedString("$$$/kivworkspace/workspaceutils/NewWSDefName=Untitled Workspace");
    if (!dialogs::SimpleInputBox(WideLocalizedString("$$$/kivworkspace/workspaceutils/NewWSTitle=New Workspace"),
                                 WideLocalizedString("$$$/kivworkspace/workspaceutils/NewWSLabel=Name:"), name,
                                 parent.get()))
        return false;

    if (!manager.HasNamedWorkspace(name))
        manager.CreateUserWorkspace(name);
    else if (ConfirmReplace(name, parent.get()))
        manager.ReplaceUserWorkspace(name);
    return true;
}

bool ChooseDeleteWorkspace(quelm::SupplierInterface const* supplier, intrusive_ptr<UI_Node> parent,
                           ManagerBase& manager)
{
    std::vector<std::u16string> names;
    manager.GetWorkspaces(names);
    std::erase_if(names, [&](std::u16string const& name) {
        return name == manager.GetCurrentWorkspace() || !manager.CanDeleteWorkspace(name);
    });
    if (names.empty())
    {
        dialogs::messagebox::ShowNote(
            WideLocalizedString("$$$/kivworkspace/workspaceutils/NewWSError=Error"),
            WideLocalizedString("$$$/kivworkspace/workspaceutils/NewWSNoWS=No User workspaces Defined"), parent.get());
        return false;
    }

    std::u16string chosen;
    if (!GetWorkspaceNameForDelete(supplier, std::move(parent), std::move(names), chosen))
        return false;
    manager.DeleteUserWorkspace(chosen);
    return !manager.HasNamedWorkspace(chosen);
}

bool ConfirmRevertCurrWorkspace(quelm::SupplierInterface const* /*supplier*/, intrusive_ptr<UI_Node> /*parent*/,
                                ManagerBase& manager)
{
    if (!manager.HasCurrentWorkspace())
        return false;
    manager.RevertWorkspace(manager.GetCurrentWorkspace());
    return true;
}

bool SaveCurrentWorkspace(quelm::SupplierInterface const* /*supplier*/, intrusive_ptr<UI_Node> /*parent*/,
                          ManagerBase& manager)
{
    if (!manager.HasCurrentWorkspace() || !manager.HasNamedWorkspace(manager.GetCurrentWorkspace()))
        return false;
    manager.ReplaceUserWorkspace(manager.GetCurrentWorkspace());
    return true;
}

bool GetWorkspaceNameForDelete(quelm::SupplierInterface const* /*supplier*/, intrusive_ptr<UI_Node> parent,
                               std::vector<std::u16string> names, std::u16string& chosen)
{
    using Box = dialogs::UI_MessageBox;
    if (names.empty())
        return false;

    std::vector<std::u16string> labels;
    std::ranges::transform(names, std::back_inserter(labels), workspace::GetWorkspaceLabel);

    Box box(WideLocalizedString("$$$/kivworkspace/workspaceutils/DeleteWSTitle=Delete Workspace"),
            WideLocalizedString("$$$/kivworkspace/workspaceutils/DeleteWSLabel=Name:"), Box::Buttons::kOKCancel,
            Box::Icon::kNone, parent.get());
    box.SetChoices(std::move(labels));
    if (box.RunModal() != Box::Response::kAccepted)
        return false;

    chosen = std::move(names[box.GetChoiceIndex()]);
    return true;
}

bool GetWorkspaceNameForDelete(workspace::Workspace& workspace, std::vector<std::u16string> names,
                               std::u16string& chosen)
{
    return GetWorkspaceNameForDelete(workspace.GetDrawSupplier(), workspace.GetMainTopLevelWindow(), std::move(names),
                                     chosen);
}

} // namespace kivworkspace::workspaceutils
