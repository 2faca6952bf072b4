#include <kivui/controls/buttons/UI_PicturePopup.h>

#include <kivui/skins/core/PicturePopupSkin.h>
#include <kivui/utility/DrawUtils.h>

namespace kivui::controls {

using skins::core::ButtonDrawParams;

UI_PicturePopup::UI_PicturePopup()
{
    UI_SetNodeID("UI_PicturePopup");
    SetNotificationOnMouseDown(true);
    SetDownOffset({});
}

void UI_PicturePopup::SetImageName(std::string name)
{
    mImageName = std::move(name);
    UI_Invalidate();
}

void UI_PicturePopup::SetHighlighted(bool highlighted)
{
    if (std::exchange(mHighlighted, highlighted) != highlighted)
        UI_Invalidate();
}

void UI_PicturePopup::SetDisplayContainerAlways(bool always)
{
    mDisplayContainerAlways = always;
    UI_Invalidate();
}

void UI_PicturePopup::UI_Draw(quelm::Quelm* drawing) const
{
    auto const* const skin = skins::core::GetSkinForControl<UI_PicturePopup>(GetSkinSet());
    if (!skin)
        return UI_Button::UI_Draw(drawing);

    skin->DrawPicturePopup({.drawing = drawing,
                            .theme = *this,
                            .skinSet = GetSkinSet(),
                            .rect = UI_GetLocalRectF(),
                            .state = GetControlState(),
                            .flat = IsFlat(),
                            .offset = {},
                            .facePainter = [this](ButtonDrawParams const& face) { DrawFace(face); }});
}

void UI_PicturePopup::DrawFace(ButtonDrawParams const& params) const
{
    auto const role = mHighlighted ? skins::core::ColorRole::kAccentText : GetFaceColorRole(params.state);
    utils::DrawIcon(params.drawing, mImageName, params.rect, params.GetColor(role));
}

} // namespace kivui::controls
