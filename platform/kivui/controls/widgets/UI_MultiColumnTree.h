#pragma once

#include <kivui/controls/UI_ControlsContainer.h>
#include <kivui/ui/UI_WidgetView.h>

#include <quelm/Quelm.h>

#include <functional>
#include <map>
#include <optional>

class QTreeWidgetItem;

namespace kivui::controls {

class TreeWidget;
class UI_MultiColumnTreeRow;
using TreeRowPtr = intrusive_ptr<UI_MultiColumnTreeRow>;

/// A row of a tree. It carries no data: its owner keeps what it stands for, and draws it. Once removed from its tree a
/// row has neither parent nor children.
class UI_MultiColumnTreeRow : public kivcore::utility::RefCountedObject
{
public:
    /// Null for a top-level row.
    TreeRowPtr GetParentRow() const;
    std::vector<TreeRowPtr> GetChildRows() const;

    /// Such a row can be opened while it is empty, and dragged rows can be dropped on it.
    void SetCanHaveChildren(bool can);
    /// A row that cannot be selected cannot be dragged either.
    void SetUserSelectable(bool selectable);

    /// The view below the row's cells that shows while the row is open; null when it has none. Its children are light.
    UI_ControlsContainer* GetCustomChild() const { return mCustomChild.get(); }

private:
    friend class TreeWidget;
    friend class UI_MultiColumnTree;

    void UpdateIndicator();

    QTreeWidgetItem* mItem = nullptr;
    bool mCanHaveChildren = false;
    float mCustomChildHeight = 0;
    intrusive_ptr<UI_ControlsContainer> mCustomChild;
    std::map<int, intrusive_ptr<ui::UI_SubView>> mCellViews;
};

/// A tree of rows that open and close, with equally wide columns whose cells its owner draws. One row can be selected.
/// Operations on a row that is no longer in the tree do nothing.
class UI_MultiColumnTree : public ui::WithWidget<ui::UI_SubView>
{
public:
    using Row = UI_MultiColumnTreeRow;

    /// Where the user is about to drop a row.
    struct RowDrop
    {
        TreeRowPtr row;
        /// Null for the top level.
        TreeRowPtr parent;
        /// The child of `parent` that the row would come before; null for the end. Never `row` itself.
        TreeRowPtr sibling;
    };

    /// Any of these may be empty. All but `drawCell` and `canDrop` may change the tree.
    struct Callbacks
    {
        std::function<void(quelm::Quelm* drawing, TreeRowPtr const& row, int column, RectT<float> const& rect)>
            drawCell;
        /// The row was added, or an ancestor opened or closed.
        std::function<void(TreeRowPtr const& row)> rowVisibilityChanged;
        /// By the user or by code.
        std::function<void(TreeRowPtr const& row, bool open)> rowOpenStateChanged;
        /// Also when the selected row is removed.
        std::function<void()> selectionChanged;
        /// A single press on a row's cells, before it changes the selection.
        std::function<void(TreeRowPtr const& row)> singleClickDown;
        /// The release of that press on the same row; not after a drag.
        std::function<void(TreeRowPtr const& row)> singleClickUp;
        std::function<void(TreeRowPtr const& row)> rowDoubleClicked;
        /// Rows can be dragged when `drop` is set. The tree moves nothing itself.
        std::function<bool(RowDrop const& drop)> canDrop;
        std::function<void(RowDrop const& drop)> drop;
    };

    static constexpr float GetDefaultRowHeight() { return 22; }

    explicit UI_MultiColumnTree(int columnCount, float rowHeight = GetDefaultRowHeight());
    ~UI_MultiColumnTree() override;

    void SetCallbacks(Callbacks callbacks) { mCallbacks = std::move(callbacks); }
    void SetWantsKeyboardFocus(bool wants);
    void SetShowGridLines(bool show);
    float GetRowHeight() const { return mRowHeight; }

    /// New rows are closed. A null parent means the top level, a null sibling the end; the row goes before its sibling.
    TreeRowPtr CreateAndAppendRow(TreeRowPtr const& parent = {}) { return CreateAndInsertRow(parent, {}); }
    TreeRowPtr CreateAndInsertRow(TreeRowPtr const& parent, TreeRowPtr const& sibling);
    /// With the rows below it.
    void RemoveRow(TreeRowPtr const& row);
    void RemoveAllRows();
    std::vector<TreeRowPtr> GetTopLevelRows() const;

    void OpenRow(TreeRowPtr const& row) { SetRowOpen(row, true); }
    void SetRowOpen(TreeRowPtr const& row, bool open);
    bool IsRowOpen(TreeRowPtr const& row) const;
    /// Whether all its ancestors are open, wherever the tree is scrolled to.
    bool IsRowVisible(TreeRowPtr const& row) const;

    /// Null for none.
    TreeRowPtr GetSelectedRow() const;
    void SelectRow(TreeRowPtr const& row);

    /// Gives the row a custom child, or its custom child another height.
    void SetRowHasCustomChild(TreeRowPtr const& row, float height);
    /// How far from the left edge the row's first cell begins.
    float GetRowHierarchyIndent(TreeRowPtr const& row) const;

    /// In the tree's coordinates; empty for a row that is not visible.
    RectT<float> GetCellRect(TreeRowPtr const& row, int column) const;
    /// A view that follows the cell, to put an edit field into; null for a removed row.
    ui::UI_SubView* GetCellView(TreeRowPtr const& row, int column);

    /// One line of text in the tree's font, shortened to fit.
    static void DrawCellString(quelm::Quelm* drawing, ui::Theme const& theme, std::u16string const& text,
                               RectT<float> const& rect, ui::ThemeColor color);

    bool UI_WantsKeyboardFocus() const override { return mWantsFocus; }

private:
    friend class TreeWidget;

    TreeWidget& GetTreeWidget() const;
    void ForgetRow(Row& row);
    void RowOpenStateChanged(TreeRowPtr const& row, bool open);
    void NotifyVisibilityBelow(TreeRowPtr const& row);
    void PlaceRowViews();

    Callbacks mCallbacks;
    std::vector<TreeRowPtr> mRows;
    float mRowHeight;
    bool mWantsFocus = false;
    bool mShowGridLines = false;
};

} // namespace kivui::controls
