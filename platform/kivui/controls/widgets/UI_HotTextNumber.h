#pragma once

#include <kivui/controls/UI_ControlView.h>
#include <kivui/ui/UI_WidgetView.h>

namespace kivui::controls {

/// A number that the user types over, or steps with the arrow keys and the wheel. Each new value is reported as a
/// `ChangeMessage::kChange` and as a change; a typed one when it is complete.
class UI_HotTextNumber : public ui::WithWidget<UI_InteractiveControlView>
{
public:
    struct Format
    {
        double minimum = 0;
        double maximum = 100;
        double step = 1;
        int decimalPlaces = 0;
        std::u16string unit;
    };

    explicit UI_HotTextNumber(Format const& format);

    /// Keeps the value inside the range, but does not round it to what is shown.
    void SetValue(double value);
    double GetValue() const { return mValue; }

    bool UI_WantsKeyboardFocus() const override { return true; }

private:
    double mValue = 0;
};

} // namespace kivui::controls
