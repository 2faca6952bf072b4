#include <kivui/controls/UI_TileList.h>

namespace kivui::controls {

void UI_TileList::RelayoutTileGroups()
{
    PointT<float> size;
    for (auto const& tile : GetChildren())
    {
        if (!tile->UI_IsShown())
            continue;

        PointT<float> const tileSize = tile->UI_GetLocalRectF(/*inParent=*/true).Size();
        tile->UI_SetLocalRectF({{size.x, 0}, tileSize});
        size = {size.x + tileSize.x, std::max(size.y, tileSize.y)};
    }
    UI_SetLocalRectF({UI_GetLocalRectF(/*inParent=*/true).Origin(), size});
}

} // namespace kivui::controls
