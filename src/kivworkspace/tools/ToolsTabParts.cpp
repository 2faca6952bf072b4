#include <kivworkspace/tools/ToolsTabParts.h>

#include <kivworkspace/switcher/WorkspaceSwitcherBar.h>
#include <kivworkspace/tools/ToolsTab.h>

#include <kivui/skins/core/Utilities.h>
#include <quelm/Quelm.h>

namespace kivworkspace::sharedui {

using kivui::skins::core::GetSkinForControl;
using kivui::ui::ThemeColor;

namespace {

/// The rectangle, with its right end swept up to the top corner like an index tab's.
quelm::Path MakeTabShape(RectT<float> const& rect)
{
    float const right = rect.Right();
    float const bottom = rect.Bottom();
    float const knee = bottom - 0.3f * rect.height;

    quelm::Path shape;
    shape.MoveTo({rect.x, bottom})
        .LineTo({right - 40, bottom})
        .CurveTo({right - 31, bottom}, {right - 26, knee + 4}, {right - 22, knee})
        .CurveTo({right - 18, knee - 4}, {right - 11, rect.y}, {right, rect.y})
        .LineTo(rect.Origin())
        .Close();
    return shape;
}

} // namespace

quelm::LinearShader MakeBarShader(quelm::Quelm const& drawing, RectT<float> const& rect, quelm::ColorRGBA const& top,
                                  quelm::ColorRGBA const& bottom, float flatMix)
{
    quelm::SupplierInterface const& supplier = *drawing.GetSupplier();
    bool const shaded = supplier.SupportsGradients();
    quelm::ColorRGBA const flat = Mix(bottom, top, flatMix);
    return supplier.NewLinearShader(rect.Origin(), shaded ? top : flat, {rect.x, rect.Bottom()},
                                    shaded ? bottom : flat);
}

ToolsContainer::ToolsContainer()
{
    UI_SetNodeID("ToolsContainer");
}

void ToolsContainer::UI_Draw(quelm::Quelm* drawing) const
{
    DrawBackground(drawing, UI_GetLocalRectF());
    UI_SubView::UI_Draw(drawing);
}

void ToolsContainer::DrawBackground(quelm::Quelm* drawing, RectT<float> const& rect) const
{
    if (!mInBorder)
        return drawing->FillRect(rect,
                                 GetColor(kivui::skins::core::utilities::GetContentBackgroundColorID(GetSkinSet())));

    auto const* const skin = GetSkinForControl<ToolsTab>(GetSkinSet());
    if (skin && skin->DrawContainerBackground(drawing, *this, rect))
        return;

    auto const top = GetColor(skin ? skin->GetContainerTopColorID() : ThemeColor::kBarHighlight);
    auto const bottom = GetColor(skin ? skin->GetContainerBottomColorID() : ThemeColor::kBarShade);
    drawing->FillPath(MakeTabShape(rect), MakeBarShader(*drawing, rect, top, bottom, GetTheme().GetBrightness()));
}

void ToolTabDrawGripperFace::Draw(RectT<float> const& rect, quelm::Quelm* drawing)
{
    auto const* const skin = GetSkinForControl<ToolsTab>();
    auto const top = kivui::ui::GetColor(skin ? skin->GetGripperTopColorID() : ThemeColor::kBarHighlight);
    auto const bottom = kivui::ui::GetColor(skin ? skin->GetGripperBottomColorID() : ThemeColor::kBarShade);
    drawing->FillRect(rect, MakeBarShader(*drawing, rect, top, bottom, /*flatMix=*/0.5f));
}

} // namespace kivworkspace::sharedui

namespace kivworkspace::workspace {

void WorkspaceSwitcherSeparator::UI_Draw(quelm::Quelm* drawing) const
{
    if (auto const* const skin = kivui::skins::core::GetSkinForControl<sharedui::WorkspaceSwitcherBar>())
        skin->DrawSeparator(drawing, *this, UI_GetLocalRectF());
}

} // namespace kivworkspace::workspace
