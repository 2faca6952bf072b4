#pragma once

#include <kivui/skins/core/ControlState.h>
#include <kivui/skins/core/Utilities.h>

#include <quelm/Quelm.h>

#include <functional>

namespace kivui::controls {
class UI_Button;
}

namespace kivui::skins::core {

/// Everything that a skin needs to draw a button.
struct ButtonDrawParams
{
    quelm::Quelm* drawing;
    ui::ThemeProvider const& theme;
    SkinSet const* skinSet;
    quelm::RectT<float> rect;
    ControlStateFlags state;
    /// The button has no body until it is under the pointer or down.
    bool flat = false;
    /// How far the face moves while the button is down.
    quelm::PointT<float> offset;
    /// Draws the text or picture; may be empty.
    std::function<void(ButtonDrawParams const&)> facePainter;

    quelm::ColorRGBA GetColor(ColorRole role) const { return theme.GetColor(utilities::GetColorID(role, skinSet)); }
    /// Has the face painter draw, clipped to the button.
    void DrawFace() const;
};

template <>
class SkinInterface<controls::UI_Button> : public SkinBase
{
public:
    /// Draws the body, and then the face.
    virtual void DrawButton(ButtonDrawParams const& params) const = 0;
};

/// The colour of a control's text or icon.
ColorRole GetFaceColorRole(ControlStateFlags state);

} // namespace kivui::skins::core
