/*
 * Maps a range of doubles onto the whole steps of a QSlider. A move by the user turns the step
 * into a value and reports it; SetRange and SetValue go the other way, silently.
 */
#include <kivui/controls/widgets/UI_Slider.h>

#include <kivui/ui/qt/Connect.h>

#include <QSlider>

namespace kivui::controls {

namespace {

/// The toolkit's slider knows whole numbers only.
constexpr int kSteps = 1000;
constexpr int kArrowKeySteps = 10;
constexpr int kPageKeySteps = 100;

} // namespace

UI_Slider::UI_Slider()
{
    auto* const slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, kSteps);
    slider->setSingleStep(kArrowKeySteps);
    slider->setPageStep(kPageKeySteps);
    AdoptWidget(slider);

    qt::Connect(slider, &QSlider::valueChanged, this, [this](int step) {
        mValue = std::lerp(mMinimum, mMaximum, static_cast<double>(step) / kSteps);
        FinishedUserChange();
    });
}

void UI_Slider::SetRange(double minimum, double maximum)
{
    mMinimum = minimum;
    // Keeps the bounds in order, which std::clamp in SetValue requires.
    mMaximum = std::max(minimum, maximum);
    SetValue(mValue);
}

void UI_Slider::SetValue(double value)
{
    mValue = std::clamp(value, mMinimum, mMaximum);
    // An empty range shows the left end instead of dividing by zero.
    double const fraction = mMaximum > mMinimum ? (mValue - mMinimum) / (mMaximum - mMinimum) : 0;
    // Without this, valueChanged would replace mValue by its rounded step, 0.12345 in 0 to 1 by
    // 0.123, and report a user change.
    QSignalBlocker const silence(GetWidget());
    static_cast<QSlider*>(GetWidget())->setValue(kivcore::geom::RoundToInt(fraction * kSteps));
}

} // namespace kivui::controls
