#include <kivui/controls/PictureSupply.h>

#include <kivui/skins/core/ButtonSkin.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/DrawUtils.h>

namespace kivui::controls {

bool UI_PictureSupplyMessage::CanShowVectorIcons() const
{
    return ui::UI_NodeManager::Get().HasSVGHandler() &&
           skins::core::utilities::GetSkinSetSupportsSVG(GetSender()->GetSkinSet());
}

void UI_PictureSupplyMessage::SetImage(quelm::ImageP image)
{
    mImage = std::move(image);
    mTint.reset();
}

void UI_PictureSupplyMessage::SetIcon(std::string const& name, utility::ResourceManager const& resources,
                                      bool followState, utility::QuelmImageResourceCache const* cache)
{
    ui::UI_Node const& control = *GetSender();
    mImage = (cache ? *cache : utility::GetUIImageCache())
                 .GetImage(resources, control.UI_GetDrawSupplier(), name, quelm::ImageFileType::kSVG);
    mTint = skins::core::utilities::GetRoleColor(
        control, skins::core::GetFaceColorRole(followState ? mState : mState & ControlState::kDisabled));
}

void UI_PictureSupplyMessage::Draw(quelm::Quelm* drawing, RectT<float> const& rect) const
{
    if (!mImage)
        return;

    PointT<float> const size = mImage->GetSize();
    float const scale = std::min({1.0f, rect.width / size.x, rect.height / size.y});
    drawing->DrawImage(*mImage, utils::CenterIcon(rect, {size.x * scale, size.y * scale}), mTint);
}

} // namespace kivui::controls
