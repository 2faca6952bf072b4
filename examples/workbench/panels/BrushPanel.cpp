/*
 * Shows the sketch's brush as a sample stroke, two sliders and a check box, and writes the user's
 * changes back to it. The sketch holds the only lasting copy of the brush: a control calls
 * Change(), which hands the sketch an altered brush, and the functions given to Sketch::Listen()
 * bring the controls and the sample into line with it. The form sits in a scroll area and moves
 * its sliders below their names when the column gets narrow.
 */
#include "BrushPanel.h"

#include "../Appearance.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>

#include <algorithm>
#include <vector>

namespace workbench {

namespace {

constexpr int kPreferredHeight = 190;
constexpr int kFormSpacing = 12;
constexpr int kValueWidth = 38;
/// Qt would let a slider shrink to its knob, which then has no groove to slide along.
constexpr int kLeastSliderWidth = 80;
constexpr int kSampleHeight = 72;
constexpr int kSampleRadius = 4;
constexpr int kSampleInset = 28;

/// A stroke of the brush in hand.
class StrokeSample final : public QWidget
{
public:
    explicit StrokeSample(Sketch& sketch) : mSketch(sketch)
    {
        setFixedHeight(Scaled(kSampleHeight));
        sketch.Listen(this, [this] { update(); });
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(GetColor(ColorRole::kBorder));
        painter.setBrush(Sketch::kPaper);
        // Moved in by half a pixel, so that the one-pixel border covers whole pixels instead of
        // blurring across two.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Scaled(kSampleRadius),
                                Scaled(kSampleRadius));

        double const w = width(), h = height(), inset = Scaled(kSampleInset);
        Shape wave{SketchTool::kPen, {}, QPainterPath({inset, h * 0.58}), mSketch.GetBrush()};
        wave.outline.cubicTo({w * 0.4, 0}, {w * 0.6, h}, {w - inset, h * 0.42});
        // These change only the sample's own brush. The width is scaled like the rest of the
        // panel, and the fill is off because it would colour the area between the curve and its
        // chord.
        wave.brush.width = Scaled(wave.brush.width);
        wave.brush.filled = false;
        wave.Paint(painter);
    }

    Sketch& mSketch;
};

class BrushForm final : public QWidget
{
public:
    explicit BrushForm(Sketch& sketch) : mSketch(sketch), mGrid(new QGridLayout(this))
    {
        mGrid->setContentsMargins(QMargins() + Scaled(kFormSpacing));
        mGrid->setSpacing(Scaled(kFormSpacing));
        AddWideRow(new StrokeSample(sketch));
        AddSlider("Size", &Brush::width, /*maximum=*/40, " px");
        AddSlider("Opacity", &Brush::opacityPercent, /*maximum=*/100, " %");
        AddFillBox();
        // The empty last row takes all spare height, which keeps the controls together at the top.
        mGrid->setRowStretch(mGrid->rowCount(), 1);
    }

private:
    /// A slider stands beside its name where the column is wide enough for its groove, and below it where not.
    struct SliderRow
    {
        int row;
        QLabel* name;
        QSlider* slider;
        QLabel* value;
    };

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The scroll area makes the form at least as wide as its least size, so the room is that of its viewport.
        int const room = parentWidget() ? parentWidget()->width() : width();
        bool const below = room < WidthForSlidersBeside();
        // Widgets move only when the width crosses the limit; any other resize leaves the grid
        // alone.
        if (below == mSlidersBelow)
            return;
        mSlidersBelow = below;
        for (SliderRow const& each : mSliders)
            PlaceSlider(each);
    }

    // The least width at which name, slider and value fit in one row. Unscaled, with a widest name
    // of 50 pixels: 12 + 50 + 80 + 38 + 2 × 12 + 12 = 216, so a viewport of 215 puts the sliders
    // below.
    int WidthForSlidersBeside() const
    {
        int nameWidth = 0;
        for (SliderRow const& each : mSliders)
            nameWidth = std::max(nameWidth, each.name->sizeHint().width());
        QMargins const margins = mGrid->contentsMargins();
        return margins.left() + nameWidth + Scaled(kLeastSliderWidth) + Scaled(kValueWidth) +
               2 * mGrid->horizontalSpacing() + margins.right();
    }

    // Also used for the first placing, when neither widget is in the grid yet and removeWidget()
    // has nothing to do. In the narrow form the value stays in the name's row, and the slider
    // spans all columns of the next.
    void PlaceSlider(SliderRow const& each)
    {
        mGrid->removeWidget(each.slider);
        mGrid->removeWidget(each.value);
        if (mSlidersBelow)
        {
            mGrid->addWidget(each.value, each.row, 2);
            mGrid->addWidget(each.slider, each.row + 1, 0, 1, -1);
        }
        else
        {
            mGrid->addWidget(each.slider, each.row, 1);
            mGrid->addWidget(each.value, each.row, 2);
        }
    }

    // An empty QGridLayout already reports one row, so the first widget is sent to row 0
    // explicitly; otherwise that row would stay blank.
    void AddWideRow(QWidget* widget) { mGrid->addWidget(widget, mGrid->count() ? mGrid->rowCount() : 0, 0, 1, -1); }

    // The pointer to member picks the setting, so the same code serves the width and the opacity.
    // The range starts at 1, so the slider never sets either to zero.
    void AddSlider(QString const& name, int Brush::*setting, int maximum, QString const& unit)
    {
        auto* const slider = new QSlider(Qt::Horizontal);
        slider->setRange(1, maximum);
        slider->setMinimumWidth(Scaled(kLeastSliderWidth));
        auto* const value = new QLabel;
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(Scaled(kValueWidth));

        // Two rows are kept, the second for the slider when the column is too narrow to have it beside its name.
        SliderRow const each{mGrid->rowCount(), new QLabel(name), slider, value};
        mGrid->addWidget(each.name, each.row, 0);
        // Setting a stretch makes the grid count the second row although it is still empty, so the
        // next rowCount() skips it. The sample takes row 0, "Size" rows 1 and 2, "Opacity" 3 and
        // 4, and the check box 5.
        mGrid->setRowStretch(each.row + 1, 0);
        mGrid->setColumnStretch(1, 1);
        mSliders.push_back(each);
        PlaceSlider(each);

        mSketch.Listen(this, [=, this] {
            // setValue() emits valueChanged only if the number differs, which ends the round trip
            // from slider to brush and back.
            slider->setValue(mSketch.GetBrush().*setting);
            value->setText(QString::number(slider->value()) + unit);
        });
        connect(slider, &QSlider::valueChanged, [this, setting](int number) { Change(setting, number); });
    }

    void AddFillBox()
    {
        auto* const box = new QCheckBox("Fill shapes");
        AddWideRow(box);
        mSketch.Listen(this, [this, box] { box->setChecked(mSketch.GetBrush().filled); });
        // Unlike toggled, clicked is not emitted by setChecked(), so the listener above does not
        // write the brush back.
        connect(box, &QCheckBox::clicked, [this](bool filled) { Change(&Brush::filled, filled); });
    }

    // Reads the whole brush, replaces one setting and sets it again, so the other settings keep
    // their current values.
    template <typename Value>
    void Change(Value Brush::*setting, Value value)
    {
        Brush brush = mSketch.GetBrush();
        brush.*setting = value;
        mSketch.SetBrush(brush);
    }

    Sketch& mSketch;
    QGridLayout* mGrid;
    std::vector<SliderRow> mSliders;
    bool mSlidersBelow = false;
};

} // namespace

BrushPanel::BrushPanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kBrush)
{
    auto* const area = SetContent(new QScrollArea);
    // Lets the form follow the viewport's width, which brings the resize events that place the
    // sliders.
    area->setWidgetResizable(true);
    area->setWidget(new BrushForm(application.GetSketch()));
}

int BrushPanel::GetDimension(ws::TabPanelDimension dimension) const
{
    return dimension == ws::TabPanelDimension::kPreferredHeight ? kPreferredHeight
                                                                : WidgetPanel::GetDimension(dimension);
}

} // namespace workbench
