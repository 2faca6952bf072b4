/*
 * Lists the sketch's undo stack in a QUndoView, where choosing a row moves the sketch to that
 * step. The delegate reads the same stack to dim undone steps, so the view has to repaint whenever
 * the stack's index moves.
 */
#include "HistoryPanel.h"

#include "../Appearance.h"

#include <QStyledItemDelegate>
#include <QUndoView>

namespace workbench {

namespace {

/// Marks each step with a dot, and dims those that have been undone.
class StepDelegate final : public QStyledItemDelegate
{
public:
    StepDelegate(QUndoStack const& history, QObject* parent) : QStyledItemDelegate(parent), mHistory(history) {}

private:
    void initStyleOption(QStyleOptionViewItem* option, QModelIndex const& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The style draws the icon only if this flag is set.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = mDot;
        // Row 0 is the state before any step, so the current state's row equals index(). With five
        // steps and an index of 3, rows 4 and 5 are dimmed.
        if (index.row() > mHistory.index())
            option->palette.setColor(QPalette::Text, GetColor(ColorRole::kDisabledText));
    }

    QUndoStack const& mHistory;
    QIcon mDot = GetIcon("Step");
};

} // namespace

HistoryPanel::HistoryPanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kHistory)
{
    Sketch& sketch = application.GetSketch();
    auto* const view = SetContent(new QUndoView(&sketch.GetHistory()));
    view->setEmptyLabel(sketch.GetStartName());
    view->setItemDelegate(new StepDelegate(*view->stack(), view));
    // One jump can change the colour of many rows, so the whole viewport is repainted.
    QObject::connect(view->stack(), &QUndoStack::indexChanged, view->viewport(), qOverload<>(&QWidget::update));
    SetShowCloseControl();
}

int HistoryPanel::GetDimension(ws::TabPanelDimension dimension) const
{
    constexpr int kPreferredHeight = 220;
    return dimension == ws::TabPanelDimension::kPreferredHeight ? kPreferredHeight
                                                                : WidgetPanel::GetDimension(dimension);
}

} // namespace workbench
