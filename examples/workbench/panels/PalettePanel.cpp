/*
 * Shows a fixed table of colours as a grid of swatches and keeps it in step with the sketch's
 * brush in both directions. Picking a swatch sends its colour to the brush, and news from the
 * sketch selects the matching swatch, or none. The sizes the panel reports to the workspace and
 * the grid that is laid out on a resize rest on the same constants, so the two have to change
 * together.
 */
#include "PalettePanel.h"

#include "../Appearance.h"

#include <kivui/ui/UI_NodeManager.h>

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace workbench {

namespace {

constexpr int kCellSize = 26;
constexpr int kMargin = 8;
constexpr int kColumns = 8;

// Each row of eight is darker than the one above, and a column keeps to one hue. The list rows use
// the same order, so a row number is also an index into this table.
constexpr QRgb kColors[] = {
    0xf6f0e4, 0xf7c9c0, 0xf9dbb2, 0xf5ebb0, 0xc9e2bd, 0xbfe0dc, 0xc3d6f2, 0xdccbec, //
    0xb9bec7, 0xee9386, 0xeba85c, 0xe8d264, 0x93c583, 0xa9bfc4, 0x86aee6, 0xb698d8, //
    0x6f7682, 0xd65a4e, 0xd67f2e, 0xc4a92f, 0x55994f, 0x6b92a3, 0x4a7fd0, 0x8763b8, //
    0x16181c, 0x93322c, 0x92501b, 0x82701c, 0x2f6135, 0x3a5a74, 0x2f3b52, 0x553a7c,
};

/// Room for that many swatches, in pixels. The list view wants one pixel to spare.
int ScaledSpanOf(int cells)
{
    return cells * Scaled(kCellSize) + 2 * Scaled(kMargin) + 1;
}

/// The same before the UI scale, which the workspace applies: rounded up, since the swatches and margins are each
/// rounded to whole pixels and, at a scale such as 1.25, take more than the scaled whole.
int SpanOf(int cells)
{
    // At a scale of 1, eight columns span 8 * 26 + 2 * 8 + 1 = 225 pixels and four rows 121.
    float const scale = kivui::ui::UI_NodeManager::Get().GetScaleFactor();
    return static_cast<int>(std::ceil(static_cast<float>(ScaledSpanOf(cells)) / scale));
}

class SwatchDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(QStyleOptionViewItem const&, QModelIndex const&) const override
    {
        // The cast relies on the delegate's parent being the list, as the constructor of Swatches
        // makes it.
        return static_cast<QListView const*>(parent())->gridSize();
    }

    void paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const override
    {
        // One unit is a pixel of the unscaled cell. It comes from the height, because resizeEvent
        // stretches the width alone.
        double const unit = option.rect.height() / double(kCellSize);
        auto const drawSquare = [&](double inset, double radius, QPen const& pen, QBrush const& brush) {
            painter->setPen(pen);
            painter->setBrush(brush);
            painter->drawRoundedRect(QRectF(option.rect).marginsRemoved(QMarginsF() + inset * unit), radius * unit,
                                     radius * unit);
        };

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        drawSquare(/*inset=*/3.5, /*radius=*/3.5, QPen(GetColor(ColorRole::kHover), unit),
                   QColor(kColors[index.row()]));
        // A pen is centred on its outline: the selection ring covers units 0 to 2 and the swatch's
        // border starts at 3, which leaves a gap of one. The empty brush lets the swatch show
        // through, and a selected swatch gets no hover ring.
        if (option.state & QStyle::State_Selected)
            drawSquare(/*inset=*/1, /*radius=*/5.5, QPen(GetColor(ColorRole::kAccent), 2 * unit), {});
        else if (option.state & QStyle::State_MouseOver)
            drawSquare(/*inset=*/1.5, /*radius=*/5, QPen(GetColor(ColorRole::kDimText), unit), {});
        painter->restore();
    }
};

class Swatches final : public QListWidget
{
public:
    explicit Swatches(Sketch& sketch)
    {
        setFlow(LeftToRight);
        setWrapping(true);
        setGridSize({Scaled(kCellSize), Scaled(kCellSize)});
        setResizeMode(Adjust);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setViewportMargins(QMargins() + Scaled(kMargin));
        setItemDelegate(new SwatchDelegate(this));
        for (QRgb const color : kColors)
            (new QListWidgetItem(this))->setToolTip(QColor(color).name());

        // The round trip ends by itself: after a click, Select picks the row that is already
        // current, so the selection does not change again.
        sketch.Listen(this, [this, &sketch] { Select(sketch.GetBrush().color); });
        connect(this, &QListWidget::itemSelectionChanged, [this, &sketch] { PassOnColor(sketch); });
    }

private:
    /// Only whole or half rows keep the shades of a hue below each other.
    void resizeEvent(QResizeEvent* event) override
    {
        int const room = viewport()->width() - 1;
        int const halfRows = 2 * static_cast<int>(std::size(kColors)) / kColumns;
        // Halves the columns when eight do not fit the width but eight rows fit the height. At a
        // scale of 1, a viewport of 130 by 208 has room for 129, less than 208, and gets four
        // columns of 32 pixels.
        bool const halve = room < kColumns * Scaled(kCellSize) && viewport()->height() >= halfRows * Scaled(kCellSize);
        int const columns = halve ? kColumns / 2 : kColumns;
        // Set before the base class handles the resize, so that it lays out with the new grid. The
        // minimum of 1 matters because an empty size switches the grid off.
        setGridSize({std::max(room / columns, 1), Scaled(kCellSize)});
        QListWidget::resizeEvent(event);
    }

    void Select(QColor const& color)
    {
        // The table has no alpha bits, so those of the colour are masked off before the
        // comparison.
        auto const found = std::ranges::find(kColors, color.rgb() & RGB_MASK);
        setCurrentRow(found == std::end(kColors) ? -1 : static_cast<int>(found - kColors));
    }

    void PassOnColor(Sketch& sketch) const
    {
        // A brush colour outside the table clears the selection; returning here keeps that colour.
        if (selectedIndexes().isEmpty())
            return;
        Brush brush = sketch.GetBrush();
        brush.color = kColors[selectedIndexes().front().row()];
        sketch.SetBrush(brush);
    }
};

} // namespace

PalettePanel::PalettePanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kPalette)
{
    SetContent(new Swatches(application.GetSketch()));
}

int PalettePanel::GetDimension(ws::TabPanelDimension dimension) const
{
    if (dimension == ws::TabPanelDimension::kPreferredHeight)
        return SpanOf(std::size(kColors) / kColumns);
    return WidgetPanel::GetDimension(dimension);
}

void PalettePanel::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    // Eight columns by four rows, and four columns by eight rows: the two arrangements that
    // resizeEvent chooses between.
    for (int const columns : {kColumns, kColumns / 2})
        sizes.emplace_back(SpanOf(columns), SpanOf(static_cast<int>(std::size(kColors)) / columns));
}

} // namespace workbench
