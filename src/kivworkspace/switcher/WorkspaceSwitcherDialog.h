#pragma once

#include <kivworkspace/switcher/WorkspaceSwitcherManager.h>

#include <kivui/controls/UI_StaticImage.h>
#include <kivui/controls/UI_StaticText.h>
#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/controls/widgets/UI_MultiColumnTree.h>
#include <kivui/controls/widgets/UI_TextEdit.h>
#include <kivui/ui/UI_Dialog.h>

#include <array>

namespace kivworkspace::sharedui {

/// "Edit Workspaces": the three lists of the `WorkspaceSwitcherManager` as groups of a tree, whose rows the user drags,
/// renames and deletes. Nothing happens to a workspace before OK. When the workspace manager then raises an error, the
/// dialog is closed all the same and the lists show how far it got. A workspace that the manager cannot delete or
/// rename yet is not offered for it (`ManagerBase::CanDeleteWorkspace`, `CanRenameWorkspace`). An empty new name, or
/// one that another row shows, changes nothing.
class KIVWORKSPACE_API WorkspaceSwitcherDialog : public kivui::ui::UI_Dialog
{
public:
    using TreeRowPtr = kivui::controls::TreeRowPtr;

    WorkspaceSwitcherDialog(quelm::SupplierInterface const* supplier, UI_Node const* parent);
    ~WorkspaceSwitcherDialog() override;

    /// Makes the tree take input. Call it before `RunModal`.
    void Init();

    kivui::controls::UI_MultiColumnTree& GetTree() const { return *mTree; }
    /// What the row reads: a group's label, or the name that a workspace will have after OK.
    std::u16string GetRowText(TreeRowPtr const& row) const;

    void DefaultCloseOk() override;
    void DefaultCloseCancel() override;

    bool UI_DoKeyboardEvent(UI_Node* target, kivui::ui::KeyboardEvent const& event) override;
    void UI_SizeChanged(RectT<float> const& rect) override;

protected:
    using Names = WorkspaceSwitcherManager::Names;

    /// The workspace of a row.
    struct Entry
    {
        /// The name that the workspace manager knows.
        std::u16string openingName;
        std::u16string name;
    };

    /// Both act on the selected row.
    void DoDelete();
    void DoRename();
    /// The last workspace stays, and so does one that the workspace manager cannot delete or rename yet.
    bool CanDelete(TreeRowPtr const& row) const;
    bool CanRename(TreeRowPtr const& row) const;

    std::u16string const& GetWorkspaceNameFromRow(TreeRowPtr const& row) const { return mRows.at(row).name; }
    /// Whether a row shows the name, which its workspace will have after OK; one that is to be renamed frees its own.
    bool HasWorkspace(std::u16string const& name) const;

    void UpdateWorkspaceData();
    /// Gives the group one row for each name.
    void SyncRows(Names const& names, TreeRowPtr const& group);
    /// Writes one of the names of each row into the switcher manager's lists.
    void SyncData(std::u16string Entry::*name);
    void UpdateLayout();

private:
    struct Group
    {
        char const* labelKey;
        /// The switcher manager's.
        Names* list;
        TreeRowPtr row;
    };

    template <typename View, typename... Arguments>
    intrusive_ptr<View> AddView(Arguments&&... arguments);
    void CreateTree();
    void SupplyIconImage(kivui::controls::UI_PictureSupplyMessage* message) const;
    void ApplyChanges();

    void OnDrawCellOfRow(quelm::Quelm* drawing, TreeRowPtr const& row, RectT<float> const& rect) const;
    void OnSelectionChange();
    void OnSingleClickDown(TreeRowPtr const& row);
    void OnSingleClickUp();
    void OnTriggerRename(TreeRowPtr const& row);
    void OnTriggerDelete(kivui::controls::UI_ControlChangedMessage* /*message*/) { DoDelete(); }
    /// Whether the row may be dropped there.
    bool OnDropSupport(kivui::controls::UI_MultiColumnTree::RowDrop const& drop) const;
    void OnDrop(kivui::controls::UI_MultiColumnTree::RowDrop const& drop);
    /// Closes the edit field, if one is open, on a change that finishes or cancels the edit; any other change leaves
    /// it open.
    void FinishRenaming(kivui::controls::ChangeMessage change);

    std::array<Group, 3> mGroups;
    std::map<TreeRowPtr, Entry> mRows;
    /// Opening names.
    Names mDeleted;
    /// The switcher data at the opening.
    std::string mSnapshot;

    intrusive_ptr<kivui::controls::UI_MultiColumnTree> mTree;
    intrusive_ptr<kivui::controls::UI_StaticImage> mIcon;
    intrusive_ptr<kivui::controls::UI_StaticText> mDirections;
    intrusive_ptr<kivui::controls::UI_TextButton> mDeleteButton;
    intrusive_ptr<kivui::controls::UI_TextButton> mOKButton;
    intrusive_ptr<kivui::controls::UI_TextButton> mCancelButton;

    /// The press was on the row that was selected already.
    bool mRenameOnRelease = false;
    TreeRowPtr mRenamingRow;
    intrusive_ptr<kivui::controls::UI_TextEdit> mRenameEdit;
    kivcore::utility::SlotList<kivui::controls::UI_TextEdit::InteractiveFunction> mRenameSlot;
};

} // namespace kivworkspace::sharedui

namespace kivworkspace::workspaceutils {

/// Attaches the manager to the `WorkspaceSwitcherManager` and runs "Edit Workspaces". Always true.
KIVWORKSPACE_API bool ShowEditWorkspacesDialog(quelm::SupplierInterface const* supplier,
                                               intrusive_ptr<kivui::ui::UI_Node> parent,
                                               workspace::ManagerBase& manager);

} // namespace kivworkspace::workspaceutils
