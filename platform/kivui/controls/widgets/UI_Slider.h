#pragma once

#include <kivui/controls/UI_ControlView.h>
#include <kivui/ui/UI_WidgetView.h>

namespace kivui::controls {

/// A horizontal slider over a range of real numbers, 0 to 1 at first. Every move of the handle is a change.
class UI_Slider : public ui::WithWidget<UI_ControlView>
{
public:
    static constexpr float kDefaultHeight = 20;

    UI_Slider();

    /// The value is kept inside the range.
    void SetRange(double minimum, double maximum);
    void SetValue(double value);
    double GetValue() const { return mValue; }

private:
    double mMinimum = 0;
    double mMaximum = 1;
    double mValue = 0;
};

} // namespace kivui::controls
