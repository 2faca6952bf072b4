/*
 * Draws the rows of a tree and turns mouse input on them into calls of the owner's callbacks. The
 * toolkit keeps the items, the layout and the scrolling, while the items lead back to their rows
 * and the painting follows the tree's skin and units. A left press records the row, moving far
 * enough turns the press into a drag that looks for a drop place, and the release reports a drop
 * or a click. `EndPress` clears the state these handlers share. The tree is held weakly, so what
 * the toolkit calls has to test it first.
 */
#include <kivui/controls/widgets/qt/TreeWidget.h>

#include <kivui/controls/widgets/qt/NodePainting.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kivui::controls {

namespace {

using skins::core::ColorRole;
using skins::core::GetSkinForControl;
using skins::core::utilities::GetRoleColor;
using Callbacks = UI_MultiColumnTree::Callbacks;

constexpr int kMarkerThickness = 2;

// The item refers to its row without owning it, so the row has to outlive the item. `GetRow` casts
// without a check, so the widget may hold no items but those from `NewItem`.
struct RowItem : QTreeWidgetItem
{
    explicit RowItem(UI_MultiColumnTreeRow& itemRow) : row(itemRow) {}

    UI_MultiColumnTreeRow& row;
};

} // namespace

/// An open row is as high as its cells and its custom child together.
class TreeWidget::RowSizer : public QStyledItemDelegate
{
public:
    explicit RowSizer(TreeWidget& widget) : QStyledItemDelegate(&widget), mWidget(widget) {}

    // The two heights are rounded separately, so the first part equals the height that
    // `GetCellRect` gives the cells. With rows of 18 units, an open child of 60 and a scale of 2,
    // the row takes 36 + 120 = 156 pixels. Whether a row is open is asked of column 0, where the
    // toolkit keeps it.
    QSize sizeHint(QStyleOptionViewItem const&, QModelIndex const& index) const override
    {
        TreeRowPtr const row = GetRow(mWidget.itemFromIndex(index));
        if (!row || !mWidget.mTree)
            return {};
        float const below = mWidget.isExpanded(index.siblingAtColumn(0)) ? row->mCustomChildHeight : 0;
        return {0, mWidget.ToPixels(mWidget.mTree->GetRowHeight()) + mWidget.ToPixels(below)};
    }

private:
    TreeWidget& mWidget;
};

TreeWidget::TreeWidget(UI_MultiColumnTree& tree, int columnCount) : mTree(&tree)
{
    setColumnCount(columnCount);
    setHeaderHidden(true);
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setExpandsOnDoubleClick(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new RowSizer(*this));
}

QTreeWidgetItem* TreeWidget::NewItem(UI_MultiColumnTreeRow& row)
{
    return new RowItem(row);
}

TreeRowPtr TreeWidget::GetRow(QTreeWidgetItem const* item)
{
    return item ? &static_cast<RowItem const*>(item)->row : nullptr;
}

std::vector<TreeRowPtr> TreeWidget::GetChildRows(QTreeWidgetItem const* item)
{
    std::vector<TreeRowPtr> rows;
    for (int i = 0; item && i < item->childCount(); ++i)
        rows.push_back(GetRow(item->child(i)));
    return rows;
}

// The toolkit's rectangle covers the custom child of an open row too, so the height is cut back to
// that of the cells. An invalid rectangle, as for a row under a closed parent, is returned
// unchanged.
QRect TreeWidget::GetCellRect(QTreeWidgetItem const* item, int column) const
{
    QRect rect = visualRect(indexFromItem(item, column));
    if (rect.isValid() && mTree)
        rect.setHeight(ToPixels(mTree->GetRowHeight()));
    return rect;
}

// Once the tree is gone there is no scale to ask for, and units count as pixels.
int TreeWidget::ToPixels(float units) const
{
    return kivcore::geom::RoundToInt(mTree ? units * qt::GetPixelsPerUnit(*mTree) : units);
}

template <typename Callback, typename... Arguments>
void TreeWidget::Notify(Callback callback, Arguments const&... arguments)
{
    // Holds the tree during the call, since a callback may drop the owner's last reference to it.
    auto const held = ui::HoldNode(mTree.Get());
    if (held && mTree->mCallbacks.*callback)
        ui::CallReportingErrors([&] { (mTree->mCallbacks.*callback)(arguments...); });
}

void TreeWidget::drawRow(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    TreeRowPtr const row = GetRow(itemFromIndex(index));
    if (!row || !mTree)
        return;

    painter->save();
    // Keeps cells and the custom child from painting over neighbouring rows. Intersecting
    // preserves the clip that is already set.
    painter->setClipRect(0, option.rect.y(), viewport()->width(), option.rect.height(), Qt::IntersectClip);
    qt::PaintInNodeUnits(*painter, *mTree, [&](quelm::Quelm& drawing) { DrawRow(drawing, row); });
    painter->restore();
}

// Paints from back to front: selection, grid line, arrow, cells, custom child. The selection band
// is only as high as the cells, while the grid line lies under the whole row, below an open custom
// child.
void TreeWidget::DrawRow(quelm::Quelm& drawing, TreeRowPtr const& row) const
{
    UI_MultiColumnTree const& tree = *mTree;
    QTreeWidgetItem const* const item = row->mItem;
    RectT<float> const whole = qt::ToNodeRect(tree, visualItemRect(item));
    RectT<float> const band(0, whole.y, whole.Right(), tree.GetRowHeight());

    if (item->isSelected())
        drawing.FillRect(band, GetRoleColor(tree, ColorRole::kSelection));
    if (auto const* const skin = GetSkin(); skin && tree.mShowGridLines)
        drawing.FillRect({0, whole.Bottom() - 1, whole.Right(), 1}, tree.GetColor(skin->GetGridLineColorID()));

    auto const* const arrows = GetSkinForControl<UI_DisclosureTriangleButton>(tree.GetSkinSet());
    if (RectT<float> const spinner = GetSpinnerRect(item); arrows && !spinner.IsEmpty())
    {
        arrows->DrawArrow(&drawing, arrows->GetArrowPosition(spinner), item->isExpanded(),
                          GetRoleColor(tree, ColorRole::kDimText));
    }

    for (int column = 0; tree.mCallbacks.drawCell && column < columnCount(); ++column)
        tree.mCallbacks.drawCell(&drawing, row, column, tree.GetCellRect(row, column));
    if (row->mCustomChild)
        qt::DrawChild(drawing, *row->mCustomChild);
}

TreeWidget::Skin const* TreeWidget::GetSkin() const
{
    return mTree ? GetSkinForControl<UI_MultiColumnTree>(mTree->GetSkinSet()) : nullptr;
}

RectT<float> TreeWidget::GetSpinnerRect(QTreeWidgetItem const* item) const
{
    bool const opens =
        item && (item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator);
    if (!opens || !GetSkin())
        return {};

    // The branch is the strip of one indentation to the left of the first cell. With an
    // indentation of 20 and a cell that starts at x = 40, it runs from 20 to 40.
    QRect const cell = GetCellRect(item, 0);
    QRect const row(0, cell.y(), viewport()->width(), cell.height());
    QRect const branch(cell.x() - indentation(), cell.y(), indentation(), cell.height());
    return GetSkin()->GetSpinnerPlacement(qt::ToNodeRect(*mTree, row), qt::ToNodeRect(*mTree, branch));
}

// A point with no item under it gives an empty spinner rectangle and so false. `setExpanded` makes
// the toolkit signal the change, which is how the tree learns of it.
bool TreeWidget::ClickSpinner(QPoint const& point)
{
    QTreeWidgetItem* const item = itemAt(point);
    if (!mTree || !GetSpinnerRect(item).Contains(qt::ToNodeRect(*mTree, QRect(point, point)).Origin()))
        return false;
    item->setExpanded(!item->isExpanded());
    return true;
}

void TreeWidget::paintEvent(QPaintEvent* event)
{
    Skin const* const skin = GetSkin();
    if (!skin)
        return QTreeWidget::paintEvent(event);

    // Each call makes a painter of its own and ends it on return, because the base class opens
    // another on the same viewport in between. The background has to come before the rows, the
    // outline and the drop marker after them.
    auto const paint = [this](auto const& draw) {
        QPainter painter(viewport());
        qt::PaintInNodeUnits(painter, *mTree, draw);
    };
    RectT<float> const bounds = qt::ToNodeRect(*mTree, viewport()->rect());

    paint([&](quelm::Quelm& drawing) { drawing.FillRect(bounds, skin->GetBackgroundColor(*mTree)); });
    QTreeWidget::paintEvent(event);
    paint([&](quelm::Quelm& drawing) {
        drawing.FrameRoundedRect(bounds, 0, {mTree->GetColor(skin->GetOutlineColorID())});
        if (mDropPlace)
        {
            drawing.FrameRoundedRect(qt::ToNodeRect(*mTree, mDropPlace->marker), 0,
                                     {GetRoleColor(*mTree, ColorRole::kAccent)});
        }
    });
}

void TreeWidget::resizeEvent(QResizeEvent* event)
{
    // A new UI scale comes as a new size, and the toolkit remembers the heights of the rows.
    scheduleDelayedItemsLayout();
    QTreeWidget::resizeEvent(event);
}

void TreeWidget::updateGeometries()
{
    // The base class runs first, so that the views of the rows are placed by the new geometry.
    QTreeWidget::updateGeometries();
    if (mTree)
        mTree->PlaceRowViews();
}

void TreeWidget::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    // The toolkit shifts what was painted, and the outline with it.
    viewport()->update();
    if (mTree)
        mTree->PlaceRowViews();
}

void TreeWidget::keyPressEvent(QKeyEvent* event)
{
    // Forgetting the pressed row here also means that the coming release reports neither a drop
    // nor a click.
    if (mDragging && event->key() == Qt::Key_Escape)
        EndPress();
    else
        QTreeWidget::keyPressEvent(event);
}

// The indentation to the left of the cells, where the spinner is, counts as no row.
TreeRowPtr TreeWidget::GetRowUnderCells(QPoint const& point) const
{
    QTreeWidgetItem const* const item = itemAt(point);
    return item && point.x() >= visualItemRect(item).x() ? GetRow(item) : nullptr;
}

void TreeWidget::mousePressEvent(QMouseEvent* event)
{
    EndPress();
    if (event->button() != Qt::LeftButton || ClickSpinner(event->pos()))
        return;

    mPressPoint = event->pos();
    mPressedRow = GetRowUnderCells(mPressPoint);
    // The owner hears of the press before the base class changes the selection. The copy keeps the
    // row alive even if the callback leads to `EndPress`.
    if (TreeRowPtr const row = mPressedRow)
        Notify(&Callbacks::singleClickDown, row);
    QTreeWidget::mousePressEvent(event);
}

void TreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The toolkit's handling is left out: it would move the selection along with a held button.
    bool const draggable = mTree && mTree->mCallbacks.drop && mPressedRow && mPressedRow->mItem &&
                           mPressedRow->mItem->flags().testFlag(Qt::ItemIsSelectable);
    if (!draggable || !event->buttons().testFlag(Qt::LeftButton))
        return;

    // The distance is the sum of both axes: if the toolkit asks for 10 pixels, 6 across and 4 down
    // are enough. Once begun, the drag goes on even when the pointer returns to where it started.
    mDragging = mDragging || (event->pos() - mPressPoint).manhattanLength() >= QApplication::startDragDistance();
    if (!mDragging)
        return;

    // Outside the viewport the row level with the pointer is scrolled into view. Its x is taken
    // from the middle, so that a pointer off to the side still meets a row.
    if (!viewport()->rect().contains(event->pos()))
        scrollTo(indexAt({viewport()->width() / 2, event->pos().y()}));
    ui::CallReportingErrors([&] { mDropPlace = FindDropPlace(event->pos()); });
    viewport()->update();
}

void TreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Copied first because `EndPress` clears them. The callbacks then run with no press pending,
    // and are free to change the rows.
    TreeRowPtr const pressedRow = mPressedRow;
    std::optional<DropPlace> const place = mDropPlace;
    bool const dragged = mDragging;
    EndPress();

    // The toolkit's handling is left out: it would select whatever the release is over.
    if (place)
        Notify(&Callbacks::drop, place->drop);
    else if (!dragged && pressedRow && pressedRow == GetRowUnderCells(event->pos()))
        Notify(&Callbacks::singleClickUp, pressedRow);
}

void TreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The toolkit sends the second press of a double click here instead of to `mousePressEvent`.
    // With no pressed row recorded, the release after it is not reported as another single click.
    EndPress();
    if (event->button() == Qt::LeftButton && ClickSpinner(event->pos()))
        return;

    if (TreeRowPtr const row = GetRowUnderCells(event->pos()); !row)
        QTreeWidget::mousePressEvent(event);
    else if (event->button() == Qt::LeftButton)
        Notify(&Callbacks::rowDoubleClicked, row);
}

void TreeWidget::EndPress()
{
    mPressedRow.reset();
    mDragging = false;
    mDropPlace.reset();
    viewport()->update();
}

std::optional<TreeWidget::DropPlace> TreeWidget::FindDropPlace(QPoint const& point) const
{
    if (!viewport()->rect().contains(point))
        return std::nullopt;

    // The free space below the rows counts as the lower half of the last one.
    QTreeWidgetItem const* item = itemAt(point);
    if (!item)
    {
        // Walks down to the last row in view order. There is at least one row, as the caller has
        // checked that the pressed row is still in the tree.
        for (item = topLevelItem(0); itemBelow(item);)
            item = itemBelow(item);
    }

    TreeRowPtr const target = GetRow(item);
    QRect const rect = visualItemRect(item);
    DropPlace place{{mPressedRow, target, nullptr}, QRect(0, rect.y(), viewport()->width(), rect.height())};
    // A row that can have children takes the drop itself, and the marker surrounds it. Any other
    // row stands for the gap above or below it. For a row at y = 40 with a height of 20, a point
    // at 49 means before, with the marker at 39, and a point at 50 means after, with the marker at
    // 59.
    if (!target->mCanHaveChildren)
    {
        bool const after = point.y() >= rect.y() + rect.height() / 2;
        QTreeWidgetItem const* const parent = item->parent() ? item->parent() : invisibleRootItem();
        // Past the last child `child` returns null, so a null sibling means the end, as it does in
        // `CreateAndInsertRow`.
        int const index = parent->indexOfChild(target->mItem) + (after ? 1 : 0);
        place.drop.parent = target->GetParentRow();
        place.drop.sibling = GetRow(parent->child(index));
        place.marker = QRect(rect.x(), rect.y() + (after ? rect.height() : 0) - kMarkerThickness / 2, rect.width(),
                             kMarkerThickness);
    }

    auto const& canDrop = mTree->mCallbacks.canDrop;
    // A row cannot be dropped on itself or right before itself. The owner is asked last, about a
    // drop that is already filled in.
    if (target == mPressedRow || place.drop.sibling == mPressedRow || (canDrop && !canDrop(place.drop)))
        return std::nullopt;
    return place;
}

} // namespace kivui::controls
