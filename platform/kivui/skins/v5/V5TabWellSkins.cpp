/*
 * Paints the strip and the tabs as plain rectangles laid over each other, without outlines or
 * gradients. The well goes down first; back tabs and a single wide tab add nothing to it but the
 * hover wash, so its colour shows through them. The front tab is filled like its panel and marked
 * with an underline. Focus shows twice, as a line on the well's edge and in the colour of the
 * underline.
 */
#include <kivui/skins/v5/V5TabWellSkins.h>

#include <kivui/utility/DrawUtils.h>

namespace kivui::skins::v5 {

using controls::TabDrawParameters;
using controls::TabWellForm;
using core::ColorRole;
using core::ControlState;
using quelm::RectT;
using ui::ThemeColor;

namespace {

constexpr float kUnderlineHeight = 2;
/// How far the well lies on the way from the content's background to the application's.
constexpr float kWellShade = 0.4f;

} // namespace

void V5TabContainerWellSkin::DrawBackground(TabDrawParameters const& parameters) const
{
    RectT<float> const& rect = parameters.rect;
    parameters.quelm->FillRect(rect, Mix(parameters.GetColor(ColorRole::kContentBackground),
                                         parameters.GetColor(ColorRole::kApplicationBackground), kWellShade));

    // Closes the band that a focused group draws around the other three sides of its panel.
    if (!parameters.state.Test(ControlState::kFocused) || parameters.form == TabWellForm::kSingleWideTab)
        return;
    float const line = utils::GetHairlineWidth();
    parameters.quelm->FillRect(parameters.form == TabWellForm::kTablessVertical
                                   ? RectT<float>(rect.Right() - line, rect.y, line, rect.height)
                                   : RectT<float>(rect.x, rect.Bottom() - line, rect.width, line),
                               parameters.GetColor(ColorRole::kFocusBand));
}

void V5TabWellItemSkin::DrawTab(TabDrawParameters const& parameters) const
{
    RectT<float> const& rect = parameters.rect;
    bool const front = parameters.state.Test(ControlState::kDown);
    bool const header = parameters.form == TabWellForm::kSingleWideTab;

    // The order of the fills matters: the content's background would hide the translucent wash if
    // it came later, and the underline is last so that the wash does not tint it.
    if (front && !header)
        parameters.quelm->FillRect(rect, parameters.GetColor(ColorRole::kContentBackground));
    if (parameters.state.Test(ControlState::kHot))
        parameters.quelm->FillRect(rect, parameters.GetColor(ColorRole::kHover));
    if (front && !header)
    {
        bool const focused = parameters.state.Test(ControlState::kFocused);
        // In a tab that ends at y 28, the underline covers 26 to 28.
        parameters.quelm->FillRect({rect.x, rect.Bottom() - kUnderlineHeight, rect.width, kUnderlineHeight},
                                   parameters.GetColor(focused ? ColorRole::kAccent : ColorRole::kDisabledText));
    }
}

quelm::ColorRGBA V5TabWellItemSkin::GetTextColor(ui::ThemeProvider const& theme, core::ControlStateFlags state) const
{
    // Disabled wins over down, and down over hot. V4 gives hot and front names the same colour,
    // whereas here the pointer lifts a name only from dim to normal.
    if (state.Test(ControlState::kDisabled))
        return theme.GetColor(ThemeColor::kV5DisabledText);
    if (state.Test(ControlState::kDown))
        return theme.GetColor(ThemeColor::kV5StrongText);
    return theme.GetColor(state.Test(ControlState::kHot) ? ThemeColor::kV5Text : ThemeColor::kV5DimText);
}

} // namespace kivui::skins::v5
