#pragma once

#include <kivui/controls/widgets/TreeSkins.h>
#include <kivui/controls/widgets/UI_MultiColumnTree.h>

#include <QTreeWidget>

namespace kivui::controls {

/// The widget of a `UI_MultiColumnTree`. It follows a row drag itself, because the toolkit's own drag and drop would
/// offer the row to other applications and move the items behind the owner's back.
class TreeWidget : public QTreeWidget
{
public:
    TreeWidget(UI_MultiColumnTree& tree, int columnCount);

    static QTreeWidgetItem* NewItem(UI_MultiColumnTreeRow& row);
    /// Null for none.
    static TreeRowPtr GetRow(QTreeWidgetItem const* item);
    /// A null item stands for none.
    static std::vector<TreeRowPtr> GetChildRows(QTreeWidgetItem const* item);

    /// The part of the row's rectangle in the viewport that a cell takes.
    QRect GetCellRect(QTreeWidgetItem const* item, int column) const;
    int ToPixels(float units) const;

protected:
    void drawRow(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class RowSizer;
    using Skin = skins::core::SkinInterface<UI_MultiColumnTree>;

    struct DropPlace
    {
        UI_MultiColumnTree::RowDrop drop;
        QRect marker;
    };

    /// Calls one of the owner's callbacks, if the tree still lives and has it.
    template <typename Callback, typename... Arguments>
    void Notify(Callback callback, Arguments const&... arguments);

    /// Null once the tree is gone.
    Skin const* GetSkin() const;
    /// In the tree's coordinates; empty for a row that does not open.
    RectT<float> GetSpinnerRect(QTreeWidgetItem const* item) const;
    /// Opens or closes the row whose spinner is at the point; false when there is none.
    bool ClickSpinner(QPoint const& point);
    void DrawRow(quelm::Quelm& drawing, TreeRowPtr const& row) const;
    TreeRowPtr GetRowUnderCells(QPoint const& point) const;
    std::optional<DropPlace> FindDropPlace(QPoint const& point) const;
    void EndPress();

    WeakRef<UI_MultiColumnTree> mTree;
    TreeRowPtr mPressedRow;
    QPoint mPressPoint;
    bool mDragging = false;
    std::optional<DropPlace> mDropPlace;
};

} // namespace kivui::controls
