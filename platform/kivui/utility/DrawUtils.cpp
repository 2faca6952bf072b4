/*
 * Small drawing helpers over a `quelm::Quelm` for rectangles, lines, arrowheads and icons.
 * Triangle and chevron share one open path of three points: the first closes and fills it, the
 * second strokes it as it is. Icons come from the UI image cache and are placed by `CenterIcon`.
 */
#include <kivui/utility/DrawUtils.h>

#include <kivui/resources/ResourceManager.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivui::utils {

namespace {

/// From one corner of an arrowhead's base over its tip to the other.
quelm::Path FormArrowhead(RectT<float> const& rect, Direction direction)
{
    bool const vertical = direction == Direction::kUp || direction == Direction::kDown;
    bool const forward = direction == Direction::kDown || direction == Direction::kRight;
    // `across` runs along the arrowhead's base, `along` from the rectangle's top or left edge (0)
    // to the opposite one (1). For `kUp`, `forward` is false, so the tip gets 0, the top, and both
    // base corners get 1, the bottom.
    auto const at = [&](float across, bool tip) -> PointT<float> {
        float const along = tip == forward ? 1 : 0;
        return {rect.x + rect.width * (vertical ? across : along), rect.y + rect.height * (vertical ? along : across)};
    };

    quelm::Path path;
    path.MoveTo(at(0, /*tip=*/false)).LineTo(at(0.5f, /*tip=*/true)).LineTo(at(1, /*tip=*/false));
    return path;
}

} // namespace

float GetHairlineWidth()
{
    // At a scale factor of 2 this gives 0.5, which scaling brings back to 1.
    return 1 / ui::UI_NodeManager::Get().GetScaleFactor();
}

void DrawRect(quelm::Quelm* quelm, RectT<float> const& rect, quelm::ColorRGBA const& color)
{
    quelm->FillRect(rect, color);
}

void DrawVerticalLine(quelm::Quelm* quelm, RectT<float> const& rect, float offset, quelm::ColorRGBA const& color,
                      float width)
{
    quelm->FillRect({rect.x + offset, rect.y, width, rect.height}, color);
}

void DrawTriangle(quelm::Quelm* quelm, RectT<float> const& rect, Direction direction, quelm::ColorRGBA const& color)
{
    quelm->FillPath(FormArrowhead(rect, direction).Close(), color);
}

void DrawChevron(quelm::Quelm* quelm, RectT<float> const& rect, Direction direction, quelm::ColorRGBA const& color)
{
    quelm->StrokePath(FormArrowhead(rect, direction), {.color = color, .width = 1.3f, .round = true});
}

void DrawIcon(quelm::Quelm* quelm, std::string const& name, RectT<float> const& rect, quelm::ColorRGBA const& tint)
{
    for (auto const type : {quelm::ImageFileType::kSVG, quelm::ImageFileType::kPNG})
    {
        // The first format found ends the loop, so at most one image is drawn.
        if (auto const icon = utility::GetUIImageCache().GetImage(utility::GetUIResources(), nullptr, name, type))
            return quelm->DrawImage(*icon, CenterIcon(rect, icon->GetSize()), tint);
    }
}

RectT<float> CenterIcon(RectT<float> const& bounds, PointT<float> const& iconSize)
{
    // An icon 16 wide in bounds at x 10 with width 21 lands at floor(10 + 2.5) = 12. One larger
    // than the bounds gets a negative offset and sticks out on both sides.
    return {{std::floor(bounds.x + (bounds.width - iconSize.x) / 2),
             std::floor(bounds.y + (bounds.height - iconSize.y) / 2)},
            iconSize};
}

quelm::Path FormRoundedRect(RectT<float> const& rect, float radius)
{
    return quelm::Path().AddRoundedRect(rect, radius);
}

} // namespace kivui::utils
