#include <kivui/controls/UI_StaticImage.h>

namespace kivui::controls {

void UI_StaticImage::UI_Draw(quelm::Quelm* drawing) const
{
    if (!mSupply)
        return;

    UI_PictureSupplyMessage message(*this, GetControlState() & ControlState::kDisabled);
    mSupply(&message);

    RectT<float> rect = UI_GetLocalRectF();
    if (mTopAligned && message.GetImage())
        rect.height = std::min(rect.height, message.GetImage()->GetSize().y);
    message.Draw(drawing, rect);
}

} // namespace kivui::controls
