#pragma once

#include <kivui/controls/UI_ControlView.h>
#include <kivui/ui/UI_WidgetView.h>

namespace kivui::controls {

/// A box that the user ticks; it has no label of its own.
class UI_Checkbox : public ui::WithWidget<UI_ControlView>
{
public:
    UI_Checkbox();

    void SetValue(bool ticked);
    bool GetValue() const;
};

} // namespace kivui::controls
