#pragma once

#include <kivui/controls/UI_ControlView.h>

namespace kivui::controls {

/// A thin line along the longer side of its rectangle.
class UI_Divider : public UI_ControlView
{
public:
    UI_Divider() = default;

    void UI_Draw(quelm::Quelm* drawing) const override;
};

} // namespace kivui::controls
