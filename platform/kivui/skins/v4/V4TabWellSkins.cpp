/*
 * Paints the strip behind the tabs, its grip and the tabs themselves, and picks the colours of
 * their names. The well must go down first, with a line along one edge in most forms; the front
 * tab is then painted over that line and so runs into its panel. The well's line and the front
 * tab's outline get their colour from the same helper, so both change together with the focus. The
 * form in the parameters decides where the line runs, how the grip's dots are arranged and whether
 * a tab has an outline.
 */
#include <kivui/skins/v4/V4TabWellSkins.h>

#include <kivui/utility/DrawUtils.h>

namespace kivui::skins::v4 {

using controls::TabDrawParameters;
using controls::TabWellForm;
using core::ColorRole;
using core::ControlState;
using quelm::ColorRGBA;
using quelm::PointT;
using quelm::RectT;
using ui::ThemeColor;

namespace {

constexpr float kTabTop = 3;
constexpr float kTabRadius = 4;
constexpr float kDotSize = 2;
constexpr float kDotPitch = 4;
constexpr int kDotsInALine = 7;
constexpr PointT<int> kDotsInABlock(2, 3);

/// How far each lies on the way from the content's background to the application's.
constexpr float kWellShade = 0.6f;
// Less than the well's, so back tabs stand out from it. With the built-in V4 colours at the dark
// end, content 0x35 and application 0x1c give about 0x26 for the well and 0x2b for the foot of a
// back tab.
constexpr float kBackTabShade = 0.4f;
/// How much of the front tab's highlight the others have.
constexpr float kBackTabHighlight = 0.4f;

/// Continues the band that the group draws around its panel.
ColorRGBA GetOutlineColor(TabDrawParameters const& parameters)
{
    return parameters.GetColor(parameters.state.Test(ControlState::kFocused) ? ColorRole::kFocusBand
                                                                             : ColorRole::kBorder);
}

PointT<int> CountGripDots(TabWellForm form)
{
    if (form == TabWellForm::kTabless)
        return {kDotsInALine, 1};
    return form == TabWellForm::kTablessVertical ? PointT<int>(1, kDotsInALine) : kDotsInABlock;
}

} // namespace

void V4TabContainerWellSkin::DrawBackground(TabDrawParameters const& parameters) const
{
    RectT<float> const& rect = parameters.rect;
    parameters.quelm->FillRect(rect, Mix(parameters.GetColor(ColorRole::kContentBackground),
                                         parameters.GetColor(ColorRole::kApplicationBackground), kWellShade));

    float const line = utils::GetHairlineWidth();
    // The line runs down the right edge of a vertical strip and along the bottom in the other
    // forms. A single wide tab gets none, and DrawTab gives it no outline either.
    if (parameters.form == TabWellForm::kTablessVertical)
        parameters.quelm->FillRect({rect.Right() - line, rect.y, line, rect.height}, GetOutlineColor(parameters));
    else if (parameters.form != TabWellForm::kSingleWideTab)
        parameters.quelm->FillRect({rect.x, rect.Bottom() - line, rect.width, line}, GetOutlineColor(parameters));
}

void V4TabContainerWellSkin::DrawGrip(TabDrawParameters const& parameters) const
{
    PointT<int> const dots = CountGripDots(parameters.form);
    // Measures from the near edge of the first dot to the far edge of the last: 7 dots take 6 * 4
    // + 2 = 26, 3 take 10 and 1 takes 2.
    auto const span = [](int count) { return static_cast<float>(count - 1) * kDotPitch + kDotSize; };
    RectT<float> const area = utils::CenterIcon(parameters.rect, {span(dots.x), span(dots.y)});
    ColorRGBA const color =
        parameters.GetColor(parameters.state.Test(ControlState::kHot) ? ColorRole::kText : ColorRole::kDisabledText);

    // The last dot starts 2 before the area's end and the next would start 2 after it, so small
    // rounding errors neither add nor drop a dot.
    for (float y = area.y; y < area.Bottom(); y += kDotPitch)
    {
        for (float x = area.x; x < area.Right(); x += kDotPitch)
            parameters.quelm->FillRoundedRect({x, y, kDotSize, kDotSize}, kDotSize / 2, color);
    }
}

void V4TabWellItemSkin::DrawTab(TabDrawParameters const& parameters) const
{
    bool const front = parameters.state.Test(ControlState::kDown);
    ColorRGBA const content = parameters.GetColor(ColorRole::kContentBackground);
    ColorRGBA const raised =
        parameters.GetColor(parameters.state.Test(ControlState::kHot) ? ColorRole::kControlHot : ColorRole::kControl);
    ColorRGBA const bottom =
        front ? content : Mix(content, parameters.GetColor(ColorRole::kApplicationBackground), kBackTabShade);
    RectT<float> const& rect = parameters.rect;
    // The front tab fades from the full raised colour to the panel's background, so no seam shows
    // at its foot. The others start only 40% of the way towards the raised colour.
    quelm::LinearShader const shade{
        rect.Origin(), Mix(bottom, raised, front ? 1.0f : kBackTabHighlight), {rect.x, rect.Bottom()}, bottom};

    if (parameters.form == TabWellForm::kSingleWideTab)
        return parameters.quelm->FillRect(rect, shade);

    // The lower corners lie outside the clip. Only the front tab covers the well's base line.
    float const line = utils::GetHairlineWidth();
    // Undoes the clip at the end of the scope, so it has to be created before ClipRect is called.
    quelm::Quelm::StateSaver const saver(*parameters.quelm);
    parameters.quelm->ClipRect({rect.x, rect.y, rect.width, rect.height - (front ? 0 : line)});
    // With a rect 28 high at y 0, the shape runs from 3 to 35 and its lower corners begin at 31,
    // beyond the clip's end.
    RectT<float> const shape(rect.x, rect.y + kTabTop, rect.width, rect.height + kTabRadius);
    parameters.quelm->FillPath(utils::FormRoundedRect(shape, kTabRadius), shade);
    parameters.quelm->FrameRoundedRect(
        shape, kTabRadius, {front ? GetOutlineColor(parameters) : parameters.GetColor(ColorRole::kBorder), line});
}

controls::IconData V4TabWellItemSkin::GetTabMenuImageData(ui::ThemeProvider const& theme, core::ControlStateFlags) const
{
    // Both calls are virtual, so a derived skin that overrides them changes the icon as well. The
    // state is ignored: the icon has the colour of a name at rest.
    return {GetTabMenuImageName(theme), GetTextColor(theme, {})};
}

ColorRGBA V4TabWellItemSkin::GetTextColor(ui::ThemeProvider const& theme, core::ControlStateFlags state) const
{
    // Tested first, so a disabled tab stays dim even in front or under the pointer.
    if (state.Test(ControlState::kDisabled))
        return theme.GetColor(ThemeColor::kV4DisabledText);
    // The tab's body changes too little under the pointer to be seen alone.
    bool const strong = state.Test(ControlState::kDown) || state.Test(ControlState::kHot);
    return theme.GetColor(strong ? ThemeColor::kV4StrongText : ThemeColor::kV4Text);
}

} // namespace kivui::skins::v4
