/*
 * Edits the order, names and existence of workspaces in a tree with three groups, and hands the
 * result to the WorkspaceSwitcherManager on OK. mRows maps workspace rows to entries with the name
 * at opening and the name to be given; the tree itself holds order and grouping. Renames and
 * deletions wait in mRows and mDeleted until DefaultCloseOk runs ApplyChanges, which writes the
 * lists back, while DefaultCloseCancel restores a snapshot. An open rename must be finished before
 * its row is moved, removed or written back, because it ends by writing into that row's entry.
 */
#include <kivworkspace/switcher/WorkspaceSwitcherDialog.h>

#include <kivworkspace/savedworkspaces/ManagerBase.h>
#include <kivworkspace/switcher/WorkspaceSwitcherBar.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/utility/ScopeExit.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::sharedui {

using namespace kivui::controls;
using kivcore::config::WideLocalizedString;
using kivui::ui::FontID;
using kivui::ui::KeyCode;
namespace utilities = kivui::skins::core::utilities;

namespace {

constexpr char const* kTitleKey =
    "$$$/kivworkspace/sharedui/WorkspaceSwitcherDialog/WorkspaceSwitcherDialogTitle=Edit Workspaces";
constexpr char const* kBarKey = "$$$/kivworkspace/sharedui/WorkspaceSwitcherDialog/WorkspaceSwitcherDialogBar=Bar:";
constexpr char const* kOverflowKey =
    "$$$/kivworkspace/sharedui/WorkspaceSwitcherDialog/WorkspaceSwitcherDialogOverflow=Overflow Menu:";
constexpr char const* kHideKey =
    "$$$/kivworkspace/sharedui/WorkspaceSwitcherDialog/WorkspaceSwitcherDialogHide=Do Not Show:";
constexpr char const* kDeleteKey =
    "$$$/kivworkspace/sharedui/WorkspaceSwitcherDialog/WorkspaceSwitcherDialogDelete=Delete";
constexpr char const* kOKKey = "$$$/kivworkspace/sharedui/WorkspaceSwitcherDialog/WorkspaceSwitcherDialogOkay=OK";
constexpr char const* kCancelKey =
    "$$$/kivworkspace/sharedui/WorkspaceSwitcherDialog/WorkspaceSwitcherDialogCancel=Cancel";
constexpr char const* kDirectionsKey =
    "$$$/kivworkspace/sharedui/WorkspaceSwitcherDialog/WorkspaceSwitcherDialogDirections="
    "Drag workspaces into the order you would like them to appear.";

constexpr PointT<float> kMinimumSize{200, 200};
constexpr PointT<float> kOpeningSize{500, 500};
constexpr float kMargin = 15;
constexpr float kRowHeight = 32;
constexpr float kRenameInset = 5;
constexpr float kIconSize = 16;
/// From the icon's top left corner to that of the directions.
constexpr PointT<float> kDirectionsOffset{kIconSize + 5, 1};
/// From the top of the buttons to the bottom of the dialog.
constexpr float kButtonBandHeight = 36;
constexpr PointT<float> kButtonSize{120, 21};
constexpr float kButtonGap = 10;
constexpr float kRightOfButtons = 20;

/// Without a workspace manager the dialog only arranges the lists.
bool ManagerAllows(bool (workspace::ManagerBase::*can)(std::u16string const&) const, std::u16string const& name)
{
    workspace::ManagerBase const* const manager = WorkspaceSwitcherManager::Get()->GetWorkspaceManager();
    return !manager || (manager->*can)(name);
}

} // namespace

WorkspaceSwitcherDialog::WorkspaceSwitcherDialog(quelm::SupplierInterface const* supplier, UI_Node const* parent)
    : UI_Dialog(supplier, WideLocalizedString(kTitleKey), kMinimumSize, kOpeningSize, parent),
      mGroups{{{kBarKey, WorkspaceSwitcherManager::Get()->GetShownWorkspaceList(), {}},
               {kOverflowKey, WorkspaceSwitcherManager::Get()->GetOverflowWorkspaceList(), {}},
               {kHideKey, WorkspaceSwitcherManager::Get()->GetHiddenWorkspaceList(), {}}}},
      mSnapshot(WorkspaceSwitcherManager::Get()->GetData())
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("WorkspaceSwitcherDialog");
    CreateTree();

    mIcon = AddView<UI_StaticImage>([this](UI_PictureSupplyMessage* message) { SupplyIconImage(message); });
    mDirections = AddView<UI_StaticText>(WideLocalizedString(kDirectionsKey));
    mDirections->SetMultiLine(true);

    mDeleteButton = AddView<UI_TextButton>(WideLocalizedString(kDeleteKey));
    mDeleteButton->NotifyWhenChanged([this](UI_ControlChangedMessage* message) { OnTriggerDelete(message); });
    mOKButton = AddView<UI_TextButton>(WideLocalizedString(kOKKey));
    mCancelButton = AddView<UI_TextButton>(WideLocalizedString(kCancelKey));
    SetOKButton(*mOKButton);
    SetCancelButton(*mCancelButton);

    UpdateWorkspaceData();
    // Init has not installed the tree's callbacks yet, so the Delete button gets its first state
    // from this direct call.
    OnSelectionChange();
    UpdateLayout();
}

WorkspaceSwitcherDialog::~WorkspaceSwitcherDialog()
{
    // The callbacks capture this, and another reference may keep the tree alive longer than the
    // dialog.
    mTree->SetCallbacks({});
}

template <typename View, typename... Arguments>
intrusive_ptr<View> WorkspaceSwitcherDialog::AddView(Arguments&&... arguments)
{
    auto view = kivui::MakeRef<View>(std::forward<Arguments>(arguments)...);
    GetContentView().ChildPushBack(view);
    view->UI_Show(true);
    return view;
}

void WorkspaceSwitcherDialog::CreateTree()
{
    mTree = AddView<UI_MultiColumnTree>(/*columnCount=*/1, kRowHeight);
    mTree->SetShowGridLines(true);
    mTree->SetWantsKeyboardFocus(true);
    if (auto const* const skin = kivui::skins::core::GetSkinForControl<WorkspaceSwitcherBar>())
        mTree->SetSkinSetName(skin->GetDialogTreeSkinSetName());

    // The group rows are headings: open, not selectable, and not entered in mRows, which is how
    // the rest of the code tells them from workspaces.
    for (Group& group : mGroups)
    {
        group.row = mTree->CreateAndAppendRow();
        group.row->SetCanHaveChildren(true);
        group.row->SetUserSelectable(false);
        mTree->OpenRow(group.row);
    }
}

void WorkspaceSwitcherDialog::Init()
{
    UI_MultiColumnTree::Callbacks callbacks;
    callbacks.drawCell = [this](quelm::Quelm* drawing, TreeRowPtr const& row, int, RectT<float> const& rect) {
        OnDrawCellOfRow(drawing, row, rect);
    };
    callbacks.selectionChanged = [this] { OnSelectionChange(); };
    callbacks.singleClickDown = [this](TreeRowPtr const& row) { OnSingleClickDown(row); };
    callbacks.singleClickUp = [this](TreeRowPtr const&) { OnSingleClickUp(); };
    callbacks.rowDoubleClicked = [this](TreeRowPtr const& row) { OnTriggerRename(row); };
    callbacks.canDrop = [this](UI_MultiColumnTree::RowDrop const& drop) { return OnDropSupport(drop); };
    callbacks.drop = [this](UI_MultiColumnTree::RowDrop const& drop) { OnDrop(drop); };
    mTree->SetCallbacks(std::move(callbacks));
}

// The rows

void WorkspaceSwitcherDialog::UpdateWorkspaceData()
{
    mRows.clear();
    for (Group const& group : mGroups)
        SyncRows(*group.list, group.row);
}

void WorkspaceSwitcherDialog::SyncRows(Names const& names, TreeRowPtr const& group)
{
    for (TreeRowPtr const& row : group->GetChildRows())
        mTree->RemoveRow(row);
    // Both names start out equal; a row counts as renamed once they differ.
    for (std::u16string const& name : names)
        mRows[mTree->CreateAndAppendRow(group)] = {name, name};
}

std::u16string WorkspaceSwitcherDialog::GetRowText(TreeRowPtr const& row) const
{
    if (mRows.contains(row))
        return GetWorkspaceNameFromRow(row);
    auto const group = std::ranges::find(mGroups, row, &Group::row);
    return group == mGroups.end() ? std::u16string() : WideLocalizedString(group->labelKey);
}

bool WorkspaceSwitcherDialog::HasWorkspace(std::u16string const& name) const
{
    return std::ranges::any_of(mRows, [&](auto const& row) { return row.second.name == name; });
}

void WorkspaceSwitcherDialog::OnDrawCellOfRow(quelm::Quelm* drawing, TreeRowPtr const& row,
                                              RectT<float> const& rect) const
{
    // Where an edit field's text begins, so that a name stays in place when it is renamed.
    constexpr float kNameIndent = 6;
    // The edit field shows the name while it is open; drawing it here too would put two texts in
    // one cell.
    if (row == mRenamingRow)
        return;

    bool const isGroup = !mRows.contains(row);
    drawing->DrawText(GetRowText(row), rect.Deflated(kNameIndent, 0),
                      *GetTheme().GetFont(isGroup ? FontID::kHeading : FontID::kControl),
                      GetColor(utilities::GetDefaultTextColorID(GetSkinSet())));
}

bool WorkspaceSwitcherDialog::CanDelete(TreeRowPtr const& row) const
{
    // The contains check comes first because at throws for a row without an entry, such as a
    // heading. The size check keeps the last workspace: with one row left, nothing can be deleted.
    // The manager is asked by opening name, since it does not learn of new names before OK.
    return mRows.contains(row) && mRows.size() > 1 &&
           ManagerAllows(&workspace::ManagerBase::CanDeleteWorkspace, mRows.at(row).openingName);
}

bool WorkspaceSwitcherDialog::CanRename(TreeRowPtr const& row) const
{
    return mRows.contains(row) && ManagerAllows(&workspace::ManagerBase::CanRenameWorkspace, mRows.at(row).openingName);
}

void WorkspaceSwitcherDialog::OnSelectionChange()
{
    mDeleteButton->UI_SetEnabled(CanDelete(mTree->GetSelectedRow()));
}

bool WorkspaceSwitcherDialog::OnDropSupport(UI_MultiColumnTree::RowDrop const& drop) const
{
    return drop.parent && mRows.contains(drop.row);
}

void WorkspaceSwitcherDialog::OnDrop(UI_MultiColumnTree::RowDrop const& drop)
{
    FinishRenaming(ChangeMessage::kFinish);
    // The press that began the drag may have armed a rename; without this, a later release could
    // open an edit field.
    mRenameOnRelease = false;
    if (!OnDropSupport(drop))
        return;

    TreeRowPtr const moved = mTree->CreateAndInsertRow(drop.parent, drop.sibling);
    // The right side runs first, so the entry leaves the old row before the new row gets one. Both
    // names move along, and a new name given earlier survives the move.
    mRows[moved] = std::move(mRows.extract(drop.row).mapped());
    mTree->RemoveRow(drop.row);
    mTree->OpenRow(drop.parent);
    WorkspaceSwitcherManager::Get()->SetShownWorkspaceListReset(true);
}

void WorkspaceSwitcherDialog::DoDelete()
{
    FinishRenaming(ChangeMessage::kFinish);
    TreeRowPtr const row = mTree->GetSelectedRow();
    // The Delete key gets here without passing the button, so the button's disabled state is not
    // enough.
    if (!CanDelete(row))
        return;

    mDeleted.push_back(mRows.extract(row).mapped().openingName);
    mTree->RemoveRow(row);
    mTree->UI_GainKeyboardFocus();
}

bool WorkspaceSwitcherDialog::UI_DoKeyboardEvent(UI_Node* target, kivui::ui::KeyboardEvent const& event)
{
    bool const deletes = event.GetKeyCode() == KeyCode::kDelete || event.GetKeyCode() == KeyCode::kBackspace;
    // The keys delete on release. While a name is being edited they belong to the edit field, and
    // their press goes to the base class like other keys.
    if (!deletes || event.IsPress() || mRenameEdit)
        return UI_Dialog::UI_DoKeyboardEvent(target, event);

    DoDelete();
    return true;
}

// Renaming

void WorkspaceSwitcherDialog::OnSingleClickDown(TreeRowPtr const& row)
{
    // Arms a rename when the pressed row is the selected one and no edit is open. The edit waits
    // for the release, because the same press may begin a drag.
    mRenameOnRelease = row == mTree->GetSelectedRow() && !mRenameEdit;
}

void WorkspaceSwitcherDialog::OnSingleClickUp()
{
    if (std::exchange(mRenameOnRelease, false))
        DoRename();
}

void WorkspaceSwitcherDialog::OnTriggerRename(TreeRowPtr const& row)
{
    if (!mRows.contains(row))
        return;
    mTree->SelectRow(row);
    DoRename();
}

void WorkspaceSwitcherDialog::DoRename()
{
    FinishRenaming(ChangeMessage::kFinish);
    TreeRowPtr const row = mTree->GetSelectedRow();
    if (!CanRename(row))
        return;

    UI_Node& cell = *mTree->GetCellView(row, /*column=*/0);
    mRenamingRow = row;
    mRenameEdit = kivui::MakeRef<UI_TextEdit>();
    cell.ChildPushBack(mRenameEdit);
    mRenameEdit->UI_SetLocalRectF(cell.UI_GetLocalRectF().Deflated(0, kRenameInset));
    mRenameEdit->SetValue(GetWorkspaceNameFromRow(row));
    mRenameEdit->SelectAll();
    mRenameEdit->UI_Show(true);
    mRenameEdit->UI_GainKeyboardFocus();
    // Connected after the value, selection and focus are set, so that changes from this setup
    // cannot end the edit. The connection belongs to mRenameSlot, which FinishRenaming clears.
    mRenameEdit->NotifyWhenChangedInteractively(
        ConnectSlot(mRenameSlot, [this](UI_InteractiveControlChangedMessage* message) {
            FinishRenaming(message->GetChangeMessage());
        }));
    mTree->UI_Invalidate();
}

void WorkspaceSwitcherDialog::FinishRenaming(ChangeMessage change)
{
    if (!mRenameEdit)
        return;
    if (change != ChangeMessage::kFinish && change != ChangeMessage::kCancel)
        return;

    // The slot and both members are emptied before the focus moves or the edit leaves the cell,
    // since either may report a change again; a nested call then returns at the first check. The
    // local reference keeps the edit alive until its text has been read and it is detached.
    mRenameSlot.Clear();
    intrusive_ptr<UI_TextEdit> const edit = std::exchange(mRenameEdit, nullptr);
    TreeRowPtr const row = std::exchange(mRenamingRow, nullptr);
    // An empty name, or one that another workspace has or is to have, is given up: the row shows its name again.
    if (std::u16string text = edit->GetValue();
        change == ChangeMessage::kFinish && !text.empty() && !HasWorkspace(text))
        mRows.at(row).name = std::move(text);

    if (edit->UI_HasKeyboardFocus())
        mTree->UI_GainKeyboardFocus();
    edit->UI_SetParent(nullptr);
    mTree->UI_Invalidate();
}

// Closing

void WorkspaceSwitcherDialog::DefaultCloseOk()
{
    // The base class closes the dialog before the lists are written, so this reference keeps the
    // members alive for the rest.
    auto const held = kivui::ui::HoldNode(this);
    FinishRenaming(ChangeMessage::kFinish);
    // First, because a deletion may switch workspaces, which activates the main window.
    UI_Dialog::DefaultCloseOk();

    WorkspaceSwitcherManager& switcher = *WorkspaceSwitcherManager::Get();
    // The steps in between notify too; the bars are to fit the lists as they are in the end.
    bool const rearranged = switcher.GetShownWorkspaceListReset();
    // Called on success and on an exception alike, so the bars hear of whatever was applied. The
    // flag is put back before RebuildMenu, since the steps in ApplyChanges may have changed it.
    auto const publish = [&] {
        switcher.SetShownWorkspaceListReset(rearranged);
        switcher.RebuildMenu();
    };

    try
    {
        ApplyChanges();
    }
    catch (...)
    {
        publish();
        throw;
    }
    publish();
}

// Works in two passes: the lists are written with opening names for the deletions, then with new
// names for the renames. If A is deleted and B is to be called C, the lists hold B while A goes;
// then renames maps B to C, the lists hold C, and RenameWorkspaces gets the pair.
void WorkspaceSwitcherDialog::ApplyChanges()
{
    // The successor of a deleted current workspace is looked up under the name that it still has.
    SyncData(&Entry::openingName);
    WorkspaceSwitcherManager::Get()->DeleteWorkspaces(std::exchange(mDeleted, {}));

    WorkspaceSwitcherManager::Renames renames;
    for (auto const& [row, entry] : mRows)
    {
        if (entry.name != entry.openingName)
            renames[entry.openingName] = entry.name;
    }
    SyncData(&Entry::name);
    WorkspaceSwitcherManager::Get()->RenameWorkspaces(renames);
}

// Rebuilds the lists from the tree, in row order, through the pointers that the constructor got
// from the WorkspaceSwitcherManager. The member pointer picks which of an entry's two names is
// written. A child row must have an entry in mRows, or at throws.
void WorkspaceSwitcherDialog::SyncData(std::u16string Entry::*name)
{
    for (Group const& group : mGroups)
    {
        group.list->clear();
        for (TreeRowPtr const& row : group.row->GetChildRows())
            group.list->push_back(mRows.at(row).*name);
    }
}

void WorkspaceSwitcherDialog::DefaultCloseCancel()
{
    FinishRenaming(ChangeMessage::kCancel);
    // A drop raises this flag at once, unlike renames and deletions, which wait for OK, so Cancel
    // has to lower it. The data then goes back to what was copied when the dialog was constructed.
    WorkspaceSwitcherManager::Get()->SetShownWorkspaceListReset(false);
    WorkspaceSwitcherManager::Get()->SetData(mSnapshot);
    UI_Dialog::DefaultCloseCancel();
}

// Looks

void WorkspaceSwitcherDialog::SupplyIconImage(UI_PictureSupplyMessage* message) const
{
    std::string const name = "Info_Sm";
    auto const& nodes = kivui::ui::UI_NodeManager::Get();
    if (message->CanShowVectorIcons())
        return message->SetIcon(name, *nodes.GetResourceManager(), /*followState=*/false);

    bool const onDark = kivui::ui::GetIconType() == kivui::ui::IconType::kForDarkTheme;
    std::string const bitmap = utilities::GetIconStylePrefix(GetSkinSet()) + name + (onDark ? "_N_D" : "_N");
    message->SetImage(nodes.GetImage(UI_GetDrawSupplier(), bitmap, quelm::ImageFileType::kPNG));
}

void WorkspaceSwitcherDialog::UI_SizeChanged(RectT<float> const& rect)
{
    UI_Dialog::UI_SizeChanged(rect);
    // The size may change while the constructor is still adding views. The Cancel button is the
    // last of them, so once it exists UpdateLayout can use them all.
    if (mCancelButton)
        UpdateLayout();
}

void WorkspaceSwitcherDialog::UpdateLayout()
{
    RectT<float> const bounds = GetContentView().UI_GetLocalRectF();
    RectT<float> const inner = bounds.Deflated(kMargin, kMargin);
    float const buttonTop = bounds.height - kButtonBandHeight;
    float const directionsHeight = 2 * GetTheme().GetFontSize(FontID::kControl);
    // The layout goes from the bottom up. With a height of 500 and a font size of 12, the buttons
    // start at 464, the directions at 464 - 24 - 30 = 410, and the tree runs from 15 to 395.
    float const directionsTop = buttonTop - directionsHeight - 2 * kMargin;

    mTree->UI_SetLocalRectF({inner.x, inner.y, inner.width, directionsTop - kMargin - inner.y});
    mIcon->UI_SetLocalRectF({inner.x, directionsTop, kIconSize, kIconSize});
    // Down to the buttons: in a narrow dialog the text takes more lines.
    mDirections->UI_SetLocalRectF(RectT<float>::FromEdges(
        inner.x + kDirectionsOffset.x, directionsTop + kDirectionsOffset.y, inner.Right(), buttonTop));

    float const right = bounds.width - kRightOfButtons;
    // Three buttons and two gaps must fit. A content width of 200 gives a right edge of 180 and
    // floor((180 - 15 - 20) / 3) = 48; a width of 500 gives 148, cut to 120.
    float const width = std::min(kButtonSize.x, std::floor((right - inner.x - 2 * kButtonGap) / 3));
    mDeleteButton->UI_SetLocalRectF({inner.x, buttonTop, width, kButtonSize.y});
    mOKButton->UI_SetLocalRectF({right - 2 * width - kButtonGap, buttonTop, width, kButtonSize.y});
    mCancelButton->UI_SetLocalRectF({right - width, buttonTop, width, kButtonSize.y});
}

} // namespace kivworkspace::sharedui

namespace kivworkspace::workspaceutils {

bool ShowEditWorkspacesDialog(quelm::SupplierInterface const* supplier, intrusive_ptr<kivui::ui::UI_Node> parent,
                              workspace::ManagerBase& manager)
{
    // Attached before the dialog is made, because the constructor reads the lists and the snapshot
    // from the WorkspaceSwitcherManager. The result is true whether the dialog ends with OK or
    // Cancel.
    sharedui::WorkspaceSwitcherManager::Get()->AttachWorkspaceManager(&manager);
    auto const dialog = kivui::MakeRef<sharedui::WorkspaceSwitcherDialog>(supplier, parent.get());
    dialog->Init();
    dialog->RunModal();
    return true;
}

} // namespace kivworkspace::workspaceutils
