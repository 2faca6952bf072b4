#include <kivui/skins/core/ButtonSkin.h>

namespace kivui::skins::core {

void ButtonDrawParams::DrawFace() const
{
    if (!facePainter)
        return;

    quelm::Quelm::StateSaver const saver(*drawing);
    drawing->ClipRect(rect);
    facePainter(*this);
}

ColorRole GetFaceColorRole(ControlStateFlags state)
{
    if (state.Test(ControlState::kDisabled))
        return ColorRole::kDisabledText;
    return state.Test({ControlState::kDown, ControlState::kHot}) ? ColorRole::kStrongText : ColorRole::kText;
}

} // namespace kivui::skins::core
