#pragma once

#include <kivui/controls/buttons/UI_Button.h>

namespace kivui::controls {

/// A button that shows an icon and whose listener opens a menu, so its press is its click. A skin set without a
/// picture-popup skin draws it as an ordinary button.
class UI_PicturePopup : public UI_Button
{
public:
    UI_PicturePopup();

    /// The name of an icon of this layer's resources.
    void SetImageName(std::string name);
    /// Draws the icon in the accent colour.
    void SetHighlighted(bool highlighted);
    /// Otherwise the button has a body only while it is under the pointer or down.
    void SetDisplayContainerAlways(bool always);

    void UI_Draw(quelm::Quelm* drawing) const override;

protected:
    bool IsFlat() const override { return !mDisplayContainerAlways; }
    void DrawFace(skins::core::ButtonDrawParams const& params) const override;

private:
    std::string mImageName;
    bool mHighlighted = false;
    bool mDisplayContainerAlways = false;
};

} // namespace kivui::controls
