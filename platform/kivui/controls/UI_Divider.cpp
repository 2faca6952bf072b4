#include <kivui/controls/UI_Divider.h>

#include <kivui/skins/core/Utilities.h>
#include <kivui/utility/DrawUtils.h>

namespace kivui::controls {

void UI_Divider::UI_Draw(quelm::Quelm* drawing) const
{
    RectT<float> const rect = UI_GetLocalRectF();
    auto const size = rect.width > rect.height ? PointT<float>(rect.width, 1) : PointT<float>(1, rect.height);
    drawing->FillRect(utils::CenterIcon(rect, size),
                      skins::core::utilities::GetRoleColor(*this, skins::core::ColorRole::kDivider));
}

} // namespace kivui::controls
