/*
 * Paints the pieces of the tool bar that have a look of their own: the container behind the tools,
 * the gripper and the switcher's separator. Colours come from the skin, with bar colours of the
 * theme as a fallback for container and gripper. Both pass them through MakeBarShader, which also
 * copes with a drawing supplier that has no gradients.
 */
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
    constexpr float kSweepWidth = 40;
    // The sweep is two curves that meet at a knee, each with a control point on a level edge and one by the knee.
    constexpr float kKneeFromRight = 22;
    // A share of the height, unlike the fixed widths, so the knee keeps its relative level in a
    // bar of any height.
    constexpr float kKneeHeightShare = 0.3f;
    // Subtracted on one side of the knee and added on the other, which puts both control points on
    // one line and joins the curves without a corner.
    constexpr PointT<float> kKneeTangent(4, -4);
    constexpr PointT<float> kFootTangent(9, 0);
    constexpr PointT<float> kTipTangent(11, 0);

    // For a rectangle of 200 by 30 at the origin, the foot is (160, 30), the knee (178, 21) and
    // the tip (200, 0). A width below 40 would put the foot left of the starting point.
    PointT<float> const foot(rect.Right() - kSweepWidth, rect.Bottom());
    PointT<float> const knee(rect.Right() - kKneeFromRight, rect.Bottom() - kKneeHeightShare * rect.height);
    PointT<float> const tip(rect.Right(), rect.y);

    quelm::Path shape;
    shape.MoveTo({rect.x, rect.Bottom()})
        .LineTo(foot)
        .CurveTo(foot + kFootTangent, knee - kKneeTangent, knee)
        .CurveTo(knee + kKneeTangent, tip - kTipTangent, tip)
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
    // Without gradients both ends get this one mixed colour, so callers can fill with a shader in
    // either case.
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
    // A skin that answers true has painted everything, and the tab shape is not added.
    if (skin && skin->DrawContainerBackground(drawing, *this, rect))
        return;

    auto const top = GetColor(skin ? skin->GetContainerTopColorID() : ThemeColor::kBarHighlight);
    auto const bottom = GetColor(skin ? skin->GetContainerBottomColorID() : ThemeColor::kBarShade);
    // The shape leaves out the lower right corner, where the background that the tab has drawn
    // stays visible.
    drawing->FillPath(MakeTabShape(rect), MakeBarShader(*drawing, rect, top, bottom, GetTheme().GetBrightness()));
}

void ToolTabDrawGripperFace::Draw(RectT<float> const& rect, quelm::Quelm* drawing)
{
    // Looks up skin and colours without a view's skin set or theme, hence also the fixed mix.
    auto const* const skin = GetSkinForControl<ToolsTab>();
    auto const top = kivui::ui::GetColor(skin ? skin->GetGripperTopColorID() : ThemeColor::kBarHighlight);
    auto const bottom = kivui::ui::GetColor(skin ? skin->GetGripperBottomColorID() : ThemeColor::kBarShade);
    drawing->FillRect(rect, MakeBarShader(*drawing, rect, top, bottom, /*flatMix=*/0.5f));
}

} // namespace kivworkspace::sharedui

namespace kivworkspace::workspace {

void WorkspaceSwitcherSeparator::UI_Draw(quelm::Quelm* drawing) const
{
    // Nothing is drawn without a skin; the tab still gives the separator its place.
    if (auto const* const skin = kivui::skins::core::GetSkinForControl<sharedui::WorkspaceSwitcherBar>())
        skin->DrawSeparator(drawing, *this, UI_GetLocalRectF());
}

} // namespace kivworkspace::workspace
