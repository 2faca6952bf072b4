#pragma once

#include <kivui/controls/PictureSupply.h>
#include <kivui/controls/buttons/UI_Button.h>

namespace kivui::controls {

/// A flat button that shows a picture.
class UI_PictureButton : public UI_Button
{
public:
    UI_PictureButton() = default;

    void SetImageSupplyFunction(PictureSupplyFunction function);

protected:
    void DrawFace(skins::core::ButtonDrawParams const& params) const override;

private:
    PictureSupplyFunction mSupply;
};

} // namespace kivui::controls
