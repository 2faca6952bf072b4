#pragma once

#include <kivui/skins/core/ButtonSkin.h>

namespace kivui::controls {
class UI_PicturePopup;
}

namespace kivui::skins::core {

template <>
class SkinInterface<controls::UI_PicturePopup> : public SkinBase
{
public:
    /// Draws the body, and then the face through the parameters.
    virtual void DrawPicturePopup(ButtonDrawParams const& params) const = 0;
};

} // namespace kivui::skins::core
