/*
 * Keeps the rows of a tree in step with the toolkit's items, and places the child views that rows
 * can have. `mRows` owns the rows, while the items hold their order and nesting; a row whose
 * `mItem` is null is no longer in the tree. Opening and closing, by the user or by `SetRowOpen`,
 * ends in `RowOpenStateChanged`, which fixes the selection and the layout before it tells the
 * owner. Views are placed again whenever the widget scrolls or its geometry changes.
 */
#include <kivui/controls/widgets/UI_MultiColumnTree.h>

#include <kivui/controls/widgets/qt/NodePainting.h>
#include <kivui/controls/widgets/qt/TreeWidget.h>
#include <kivui/ui/qt/Connect.h>

#include <QSignalBlocker>

namespace kivui::controls {

// Null both for a top-level row and for a row that was removed.
TreeRowPtr UI_MultiColumnTreeRow::GetParentRow() const
{
    return mItem ? TreeWidget::GetRow(mItem->parent()) : nullptr;
}

std::vector<TreeRowPtr> UI_MultiColumnTreeRow::GetChildRows() const
{
    return TreeWidget::GetChildRows(mItem);
}

void UI_MultiColumnTreeRow::SetCanHaveChildren(bool can)
{
    mCanHaveChildren = can;
    UpdateIndicator();
}

void UI_MultiColumnTreeRow::SetUserSelectable(bool selectable)
{
    if (mItem)
        mItem->setFlags(mItem->flags().setFlag(Qt::ItemIsSelectable, selectable));
}

void UI_MultiColumnTreeRow::UpdateIndicator()
{
    // A custom child alone makes a row one that opens, even if it cannot have child rows.
    if (mItem)
        mItem->setChildIndicatorPolicy(mCanHaveChildren || mCustomChild
                                           ? QTreeWidgetItem::ShowIndicator
                                           : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

UI_MultiColumnTree::UI_MultiColumnTree(int columnCount, float rowHeight) : mRowHeight(rowHeight)
{
    auto* const widget = new TreeWidget(*this, columnCount);
    AdoptWidget(widget);

    qt::Connect(widget, &QTreeWidget::itemExpanded, this,
                [this](QTreeWidgetItem* item) { RowOpenStateChanged(TreeWidget::GetRow(item), /*open=*/true); });
    qt::Connect(widget, &QTreeWidget::itemCollapsed, this,
                [this](QTreeWidgetItem* item) { RowOpenStateChanged(TreeWidget::GetRow(item), /*open=*/false); });
    qt::Connect(widget, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (mCallbacks.selectionChanged)
            mCallbacks.selectionChanged();
    });
}

UI_MultiColumnTree::~UI_MultiColumnTree()
{
    // The widget outlives the node, and must not be left with items whose rows are gone.
    mCallbacks = {};
    RemoveAllRows();
}

void UI_MultiColumnTree::SetWantsKeyboardFocus(bool wants)
{
    mWantsFocus = wants;
    GetTreeWidget().setFocusPolicy(wants ? Qt::StrongFocus : Qt::NoFocus);
}

void UI_MultiColumnTree::SetShowGridLines(bool show)
{
    mShowGridLines = show;
    UI_Invalidate();
}

TreeRowPtr UI_MultiColumnTree::CreateAndInsertRow(TreeRowPtr const& parent, TreeRowPtr const& sibling)
{
    auto row = MakeRef<Row>();
    QTreeWidgetItem* const parentItem = parent ? parent->mItem : GetTreeWidget().invisibleRootItem();
    // The parent was removed earlier, so the new row is returned without being put into the tree.
    if (!parentItem)
        return row;

    // Without a sibling, or with one under another parent, the index is -1 and the row goes last.
    // Given a sibling at index 2, the new row takes 2 and the sibling moves to 3.
    int const index = sibling ? parentItem->indexOfChild(sibling->mItem) : -1;
    mRows.push_back(row);
    row->mItem = TreeWidget::NewItem(*row);
    parentItem->insertChild(index < 0 ? parentItem->childCount() : index, row->mItem);
    if (mCallbacks.rowVisibilityChanged)
        mCallbacks.rowVisibilityChanged(row);
    return row;
}

void UI_MultiColumnTree::RemoveRow(TreeRowPtr const& row)
{
    // The argument may be a reference into `mRows`, whose entry `ForgetRow` erases.
    TreeRowPtr const held = row; // NOLINT(performance-unnecessary-copy-initialization)
    if (!held->mItem)
        return;

    // Children go first, because deleting an item deletes the items below it, and their rows would
    // be left with dangling pointers.
    for (TreeRowPtr const& child : held->GetChildRows())
        RemoveRow(child);

    // Left to itself the toolkit would pass the selection on to a neighbour, and say so in the middle of the removal.
    bool const wasSelected = held->mItem->isSelected();
    {
        QSignalBlocker const silence(GetTreeWidget());
        if (GetTreeWidget().currentItem() == held->mItem)
            GetTreeWidget().setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        // The pointer is cleared before the item is deleted, so the row already counts as removed
        // by then.
        delete std::exchange(held->mItem, nullptr);
    }
    ForgetRow(*held);
    if (wasSelected && mCallbacks.selectionChanged)
        mCallbacks.selectionChanged();
}

// Drops the tree's own reference to the row, so the caller has to hold another. The views are
// taken out of the row before they are removed from the tree.
void UI_MultiColumnTree::ForgetRow(Row& row)
{
    ChildRemove(std::exchange(row.mCustomChild, nullptr).get());
    for (auto const& [column, view] : std::exchange(row.mCellViews, {}))
        ChildRemove(view.get());
    std::erase(mRows, &row);
}

void UI_MultiColumnTree::RemoveAllRows()
{
    for (TreeRowPtr const& row : GetTopLevelRows())
        RemoveRow(row);
}

std::vector<TreeRowPtr> UI_MultiColumnTree::GetTopLevelRows() const
{
    return TreeWidget::GetChildRows(GetTreeWidget().invisibleRootItem());
}

void UI_MultiColumnTree::SetRowOpen(TreeRowPtr const& row, bool open)
{
    if (!row->mItem || IsRowOpen(row) == open)
        return;

    // The toolkit sends its own notice only while no layout is pending.
    {
        QSignalBlocker const silence(GetTreeWidget());
        row->mItem->setExpanded(open);
    }
    RowOpenStateChanged(row, open);
}

bool UI_MultiColumnTree::IsRowOpen(TreeRowPtr const& row) const
{
    return row->mItem && row->mItem->isExpanded();
}

// Visible means that every ancestor is open; a row that is scrolled out of sight still counts. A
// removed row is not visible.
bool UI_MultiColumnTree::IsRowVisible(TreeRowPtr const& row) const
{
    TreeRowPtr const parent = row->GetParentRow();
    return parent ? IsRowOpen(parent) && IsRowVisible(parent) : row->mItem != nullptr;
}

void UI_MultiColumnTree::RowOpenStateChanged(TreeRowPtr const& row, bool open)
{
    // Or a command such as "Delete" would act on a row that is out of sight.
    if (TreeRowPtr const selected = GetSelectedRow(); selected && !IsRowVisible(selected))
        SelectRow(nullptr);

    // The custom child adds to the height only while the row is open, and the toolkit remembers
    // heights until it lays out the items anew. This has to come before the views are placed.
    if (row->mCustomChild)
        GetTreeWidget().doItemsLayout();
    PlaceRowViews();
    if (mCallbacks.rowOpenStateChanged)
        mCallbacks.rowOpenStateChanged(row, open);
    // Only rows below this one have appeared or gone. If this row is itself hidden, they were out
    // of sight before and still are.
    if (mCallbacks.rowVisibilityChanged && IsRowVisible(row))
        NotifyVisibilityBelow(row);
}

void UI_MultiColumnTree::NotifyVisibilityBelow(TreeRowPtr const& row)
{
    for (TreeRowPtr const& child : row->GetChildRows())
    {
        mCallbacks.rowVisibilityChanged(child);
        // What lies under a closed child stays hidden either way, so it is passed over. The caller
        // has checked that the callback is set.
        if (IsRowOpen(child))
            NotifyVisibilityBelow(child);
    }
}

TreeRowPtr UI_MultiColumnTree::GetSelectedRow() const
{
    // With nothing selected `value(0)` gives a null item, and so a null row.
    return TreeWidget::GetRow(GetTreeWidget().selectedItems().value(0));
}

// A null row clears the selection.
void UI_MultiColumnTree::SelectRow(TreeRowPtr const& row)
{
    GetTreeWidget().setCurrentItem(row ? row->mItem : nullptr, 0,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void UI_MultiColumnTree::SetRowHasCustomChild(TreeRowPtr const& row, float height)
{
    // Calling again with another height keeps the existing container and only lays out the rows
    // anew.
    if (!row->mItem || (row->mCustomChild && row->mCustomChildHeight == height))
        return;

    row->mCustomChildHeight = height;
    if (!row->mCustomChild)
    {
        row->mCustomChild = MakeRef<UI_ControlsContainer>();
        ChildPushBack(row->mCustomChild);
        row->UpdateIndicator();
    }
    GetTreeWidget().doItemsLayout();
}

// Adds one step for the row and one for each ancestor. With an indentation of 20 pixels and a
// scale of 2, a top-level row gets 10 units and its grandchild 30.
float UI_MultiColumnTree::GetRowHierarchyIndent(TreeRowPtr const& row) const
{
    float const step = static_cast<float>(GetTreeWidget().indentation()) / qt::GetPixelsPerUnit(*this);
    TreeRowPtr const parent = row->GetParentRow();
    return step + (parent ? GetRowHierarchyIndent(parent) : 0);
}

RectT<float> UI_MultiColumnTree::GetCellRect(TreeRowPtr const& row, int column) const
{
    return IsRowVisible(row) ? qt::ToNodeRect(*this, GetTreeWidget().GetCellRect(row->mItem, column)) : RectT<float>();
}

ui::UI_SubView* UI_MultiColumnTree::GetCellView(TreeRowPtr const& row, int column)
{
    if (!row->mItem)
        return nullptr;

    // The view is made at the first request and kept with the row, so later calls return the same
    // one. The tree owns it; the caller gets a plain pointer that is good until the row is
    // removed.
    intrusive_ptr<ui::UI_SubView>& view = row->mCellViews[column];
    if (!view)
    {
        view = MakeRef<ui::UI_SubView>();
        ChildPushBack(view);
        PlaceRowViews();
    }
    return view.get();
}

void UI_MultiColumnTree::PlaceRowViews()
{
    // Goes over a copy, which keeps the rows alive and the loop valid if placing a view changes
    // `mRows`.
    for (TreeRowPtr const& row : std::vector(mRows))
    {
        for (auto const& [column, view] : row->mCellViews)
        {
            view->UI_SetLocalRectF(GetCellRect(row, column));
            view->UI_Show(IsRowVisible(row));
        }
        if (row->mCustomChild)
        {
            float const width = qt::ToNodeRect(*this, GetTreeWidget().viewport()->rect()).width;
            // The container starts right below the cells and spans the viewport from its left
            // edge, whatever the row's indentation.
            row->mCustomChild->UI_SetLocalRectF({0, GetCellRect(row, 0).Bottom(), width, row->mCustomChildHeight});
            row->mCustomChild->UI_Show(IsRowVisible(row) && IsRowOpen(row));
        }
    }
}

void UI_MultiColumnTree::DrawCellString(quelm::Quelm* drawing, ui::Theme const& theme, std::u16string const& text,
                                        RectT<float> const& rect, ui::ThemeColor color)
{
    constexpr float kTextIndent = 2;
    drawing->DrawText(text, rect.Deflated(kTextIndent, 0), *theme.GetFont(), theme.GetColor(color));
}

TreeWidget& UI_MultiColumnTree::GetTreeWidget() const
{
    return static_cast<TreeWidget&>(*GetWidget());
}

} // namespace kivui::controls
