/*
 * Stacks the items of a list from top to bottom in a scrolling viewport and paints them as light
 * children. Items are stored in the list's units and the scroll bar counts pixels, so the scale is
 * applied wherever the two meet. Adding or removing items posts a layout request, which updates
 * the scroll range; scrolling places all the items again.
 */
#include <kivui/controls/widgets/UI_ListBox.h>

#include <kivui/controls/widgets/qt/NodePainting.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace kivui::controls {

class UI_ListBox::Widget : public QAbstractScrollArea
{
public:
    explicit Widget(UI_ListBox& list) : mList(&list)
    {
        constexpr int kScrollStep = 20;
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setBackgroundRole(QPalette::Window);
        verticalScrollBar()->setSingleStep(kScrollStep);
    }

    void ItemsChanged()
    {
        // The range is worked out when the event arrives, not within the call that changed the
        // items.
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        viewport()->update();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            UpdateScrollRange();
        return QAbstractScrollArea::event(event);
    }

    void resizeEvent(QResizeEvent*) override { UpdateScrollRange(); }
    void scrollContentsBy(int, int) override { PlaceItems(); }

    void paintEvent(QPaintEvent* event) override
    {
        if (!mList)
            return;

        QPainter painter(viewport());
        painter.setClipRect(event->rect());
        qt::PaintInNodeUnits(painter, *mList, [this](quelm::Quelm& drawing) {
            for (auto const& item : mList->GetChildren())
                qt::DrawChild(drawing, *item);
        });
    }

private:
    friend class UI_ListBox;

    // Needs a living list, which the callers make sure of. Scrolled by 40 pixels at a scale of 2,
    // the items start at -20 units.
    float GetTopOfItems() const
    {
        return -static_cast<float>(verticalScrollBar()->value()) / qt::GetPixelsPerUnit(*mList);
    }

    void PlaceItems()
    {
        if (!mList)
            return;

        float top = GetTopOfItems();
        for (auto const& item : mList->GetChildren())
        {
            item->UI_SetLocalRectF({{0, top}, item->UI_GetLocalRectF().Size()});
            top += item->UI_GetLocalRectF().height;
        }
        viewport()->update();
    }

    void UpdateScrollRange()
    {
        if (!mList)
            return;

        float height = 0;
        for (auto const& item : mList->GetChildren())
            height += item->UI_GetLocalRectF().height * qt::GetPixelsPerUnit(*mList);
        verticalScrollBar()->setPageStep(viewport()->height());
        // Items of 300 pixels in a viewport of 200 give a range of 0 to 100; items that fit give 0
        // to 0. If the new range cuts the scroll position, the toolkit calls `scrollContentsBy`,
        // and the items move along.
        verticalScrollBar()->setRange(0, std::max(0, kivcore::geom::RoundToInt(height) - viewport()->height()));
    }

    // Weak because the toolkit may still call the widget when the list is gone.
    WeakRef<UI_ListBox> mList;
};

UI_ListBox::UI_ListBox()
{
    AdoptWidget(new Widget(*this));
}

void UI_ListBox::AppendItem(intrusive_ptr<UI_ListBoxItem> const& item)
{
    // Only the new item is placed, below the last one. The first item starts at the scrolled top
    // instead, so that it agrees with `PlaceItems`.
    float const top = GetChildren().empty() ? GetScrollArea().GetTopOfItems()
                                            : GetChildren().back()->UI_GetLocalRectF(/*inParent=*/true).Bottom();
    item->UI_SetLocalRectF({{0, top}, item->UI_GetLocalRectF().Size()});
    ChildPushBack(item);
    GetScrollArea().ItemsChanged();
}

void UI_ListBox::RemoveAllItems()
{
    DeleteChildren();
    GetScrollArea().ItemsChanged();
}

float UI_ListBox::GetItemWidth() const
{
    QScrollBar const* const bar = GetScrollArea().verticalScrollBar();
    // A maximum of 0 means there is nothing to scroll and no bar to leave room for. With a list of
    // 200 units, a bar of 16 pixels and a scale of 2, 192 units remain.
    int const barWidth = bar->maximum() > 0 ? bar->sizeHint().width() : 0;
    return UI_GetLocalRectF().width - static_cast<float>(barWidth) / qt::GetPixelsPerUnit(*this);
}

UI_ListBox::Widget& UI_ListBox::GetScrollArea() const
{
    return static_cast<Widget&>(*GetWidget());
}

} // namespace kivui::controls
