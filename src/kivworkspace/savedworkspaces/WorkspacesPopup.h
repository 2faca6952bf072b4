#pragma once

#include <kivworkspace/savedworkspaces/MenuHelperBase.h>

#include <kivui/controls/buttons/UI_Popup.h>

namespace kivworkspace::sharedui {

/// A popup of the workspaces, followed by the commands to create, delete and reset one, which it hands to the hooks of
/// the `Workspace`. It does nothing after its manager is destroyed.
class KIVWORKSPACE_API WorkspacesPopup : public kivui::controls::UI_Popup, public workspace::MenuHelperBase
{
public:
    /// The manager must be initialized.
    explicit WorkspacesPopup(workspace::ManagerBase& manager);

    void RebuildMenu() override;
    void NewActiveWorkspace(std::u16string const& /*name*/) override { RebuildMenu(); }

private:
    /// In the order in which they follow the names.
    enum class Command
    {
        kSeparator,
        kNew,
        kDelete,
        kReset
    };

    int IndexOf(Command command) const;
    /// `kNoValue` when no workspace is current.
    int FindCurrent() const;
    void Mark(int index);
    void PopupChanged(kivui::controls::UI_ControlChangedMessage* message);
    void RunCommand(Command command);

    kivcore::utility::WeakRef<workspace::ManagerBase> mManager;
    /// In full: the labels may be shortened, and may then be alike.
    std::vector<std::u16string> mNames;
};

} // namespace kivworkspace::sharedui
