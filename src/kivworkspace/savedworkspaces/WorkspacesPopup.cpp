#include <kivworkspace/savedworkspaces/WorkspacesPopup.h>

#include <kivworkspace/savedworkspaces/ManagerBase.h>
#include <kivworkspace/savedworkspaces/WorkspaceLabel.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/utility/ScopeExit.h>

namespace kivworkspace::sharedui {

using kivcore::config::WideLocalizedString;
using workspace::GetWorkspaceLabel;

namespace {

std::u16string GetResetLabel(std::u16string const& current)
{
    if (current.empty())
        return WideLocalizedString(
            "$$$/kivworkspace/sharedui/WorkspacesPopup/ResetWorkspaceDefault=Reset Workspace...");
    return WideLocalizedString("$$$/kivworkspace/sharedui/WorkspacesPopup/ResetWorkspace=Reset \"@0\"...",
                               {GetWorkspaceLabel(current)});
}

} // namespace

WorkspacesPopup::WorkspacesPopup(workspace::ManagerBase& manager) : mManager(&manager)
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("WorkspacesPopup");
    manager.AddMenuHelper(this);
    NotifyWhenChanged([this](kivui::controls::UI_ControlChangedMessage* message) { PopupChanged(message); });
}

void WorkspacesPopup::RebuildMenu()
{
    if (!mManager)
        return;

    mNames.clear();
    mManager->GetWorkspaces(mNames);

    std::vector<std::u16string> labels;
    std::ranges::transform(mNames, std::back_inserter(labels), GetWorkspaceLabel);
    labels.insert(labels.end(),
                  {{},
                   WideLocalizedString("$$$/kivworkspace/sharedui/WorkspacesPopup/WorkspaceNew=New Workspace..."),
                   WideLocalizedString("$$$/kivworkspace/sharedui/WorkspacesPopup/WorkspaceDelete=Delete Workspace..."),
                   GetResetLabel(mManager->GetCurrentWorkspace())});
    SetItems(labels);

    bool const hasCurrent = mManager->HasCurrentWorkspace();
    DisableItem(IndexOf(Command::kDelete), !hasCurrent || mNames.size() < 2);
    DisableItem(IndexOf(Command::kReset), !hasCurrent);
    Mark(FindCurrent());
}

int WorkspacesPopup::IndexOf(Command command) const
{
    return static_cast<int>(mNames.size()) + static_cast<int>(command);
}

int WorkspacesPopup::FindCurrent() const
{
    auto const found = mManager ? std::ranges::find(mNames, mManager->GetCurrentWorkspace()) : mNames.end();
    return found == mNames.end() ? kNoValue : static_cast<int>(found - mNames.begin());
}

void WorkspacesPopup::Mark(int index)
{
    UncheckAllItems();
    CheckItem(index, true);
    SetValue(index);
}

void WorkspacesPopup::PopupChanged(kivui::controls::UI_ControlChangedMessage* /*message*/)
{
    auto const held = kivui::ui::HoldNode(this);
    // A switch that fails and a command that is cancelled bring no notification.
    kivcore::utility::ScopeExit const showCurrent([this] { Mark(FindCurrent()); });

    int const chosen = GetValue();
    if (!mManager || chosen == kNoValue)
        return;

    int const firstCommand = IndexOf(Command::kSeparator);
    if (chosen < firstCommand)
    {
        mManager->SetCurrentWorkspace(mNames[chosen]);
        return;
    }

    Mark(std::max(FindCurrent(), 0));
    RunCommand(static_cast<Command>(chosen - firstCommand));
}

void WorkspacesPopup::RunCommand(Command command)
{
    workspace::Workspace& host = mManager->GetWorkspace();
    switch (command)
    {
    case Command::kNew:
        return host.DoWorkspaceCmdNew();
    case Command::kDelete:
        return host.DoWorkspaceCmdDelete();
    case Command::kReset:
        return host.DoWorkspaceCmdReset();
    case Command::kSeparator:
        return;
    }
}

} // namespace kivworkspace::sharedui
