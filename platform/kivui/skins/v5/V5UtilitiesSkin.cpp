/*
 * Translates colour roles into the ids of the theme's V5 colours, without looking at any theme.
 * Code that asks by role therefore works with either set, while the ids named here belong to V5
 * alone. The gaps between groups and an unfocused band share one id, as do the accent and the
 * focus band, so neither of a pair can be recoloured without the other.
 */
#include <kivui/skins/v5/V5UtilitiesSkin.h>

namespace kivui::skins::v5 {

ui::ThemeColor V5UtilitiesSkin::GetColorID(core::ColorRole role) const
{
    using core::ColorRole;
    using ui::ThemeColor;

    switch (role)
    {
    case ColorRole::kApplicationBackground:
    // The band blends into the gaps around the group until the group has the focus.
    case ColorRole::kUnfocusedBand:
        return ThemeColor::kV5ApplicationBackground;
    case ColorRole::kContentBackground:
        return ThemeColor::kV5ContentBackground;
    case ColorRole::kFieldBackground:
        return ThemeColor::kV5FieldBackground;
    case ColorRole::kMenuBackground:
        return ThemeColor::kV5MenuBackground;
    case ColorRole::kControl:
        return ThemeColor::kV5Control;
    case ColorRole::kControlHot:
        return ThemeColor::kV5ControlHot;
    case ColorRole::kControlDown:
        return ThemeColor::kV5ControlDown;
    case ColorRole::kBorder:
        return ThemeColor::kV5Border;
    case ColorRole::kDivider:
        return ThemeColor::kV5Divider;
    case ColorRole::kHover:
        return ThemeColor::kV5Hover;
    case ColorRole::kSelection:
        return ThemeColor::kV5Selection;
    case ColorRole::kAccent:
    case ColorRole::kFocusBand:
        return ThemeColor::kV5Accent;
    case ColorRole::kText:
        return ThemeColor::kV5Text;
    case ColorRole::kStrongText:
        return ThemeColor::kV5StrongText;
    case ColorRole::kDimText:
        return ThemeColor::kV5DimText;
    case ColorRole::kDisabledText:
        return ThemeColor::kV5DisabledText;
    case ColorRole::kAccentText:
        return ThemeColor::kV5AccentText;
    }
    // Every role has a case above, so only a value cast from outside the enumeration gets here. A
    // new role needs its own case, or it ends up as kNone.
    return ThemeColor::kNone;
}

} // namespace kivui::skins::v5
