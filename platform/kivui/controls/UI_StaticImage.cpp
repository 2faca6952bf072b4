#include <kivui/controls/UI_StaticImage.h>

namespace kivui::controls {

void UI_StaticImage::SetImageSupplyFunction(PictureSupplyFunction function)
{
    mSupply = std::move(function);
    UI_Invalidate();
}

void UI_StaticImage::UI_Draw(quelm::Quelm* drawing) const
{
    if (!mSupply)
        return;

    UI_PictureSupplyMessage message(*this, GetControlState() & ControlState::kDisabled);
    mSupply(&message);
    message.Draw(drawing, UI_GetLocalRectF());
}

} // namespace kivui::controls
