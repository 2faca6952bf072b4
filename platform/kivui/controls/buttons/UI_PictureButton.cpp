#include <kivui/controls/buttons/UI_PictureButton.h>

#include <kivui/skins/core/ButtonSkin.h>

namespace kivui::controls {

void UI_PictureButton::SetImageSupplyFunction(PictureSupplyFunction function)
{
    mSupply = std::move(function);
    UI_Invalidate();
}

void UI_PictureButton::DrawFace(skins::core::ButtonDrawParams const& params) const
{
    if (!mSupply)
        return;

    UI_PictureSupplyMessage message(*this, params.state);
    mSupply(&message);
    message.Draw(params.drawing, params.rect + params.offset);
}

} // namespace kivui::controls
