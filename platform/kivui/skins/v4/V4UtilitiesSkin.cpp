/*
 * Maps each colour role to one of the theme's V4 colours. The result is an id and not a colour, so
 * the same mapping serves dark and light themes. Two pairs of roles share an id: an unfocused band
 * looks like the gaps between panel groups, and the focus band has the accent.
 */
#include <kivui/skins/v4/V4UtilitiesSkin.h>

namespace kivui::skins::v4 {

ui::ThemeColor V4UtilitiesSkin::GetColorID(core::ColorRole role) const
{
    using core::ColorRole;
    using ui::ThemeColor;

    switch (role)
    {
    case ColorRole::kApplicationBackground:
    // ThemeColor has a kUnfocusedBand and a kFocusBand of its own, but these roles do not lead to
    // them.
    case ColorRole::kUnfocusedBand:
        return ThemeColor::kV4ApplicationBackground;
    case ColorRole::kContentBackground:
        return ThemeColor::kV4ContentBackground;
    case ColorRole::kFieldBackground:
        return ThemeColor::kV4FieldBackground;
    case ColorRole::kMenuBackground:
        return ThemeColor::kV4MenuBackground;
    case ColorRole::kControl:
        return ThemeColor::kV4Control;
    case ColorRole::kControlHot:
        return ThemeColor::kV4ControlHot;
    case ColorRole::kControlDown:
        return ThemeColor::kV4ControlDown;
    case ColorRole::kBorder:
        return ThemeColor::kV4Border;
    case ColorRole::kDivider:
        return ThemeColor::kV4Divider;
    case ColorRole::kHover:
        return ThemeColor::kV4Hover;
    case ColorRole::kSelection:
        return ThemeColor::kV4Selection;
    case ColorRole::kAccent:
    case ColorRole::kFocusBand:
        return ThemeColor::kV4Accent;
    case ColorRole::kText:
        return ThemeColor::kV4Text;
    case ColorRole::kStrongText:
        return ThemeColor::kV4StrongText;
    case ColorRole::kDimText:
        return ThemeColor::kV4DimText;
    case ColorRole::kDisabledText:
        return ThemeColor::kV4DisabledText;
    case ColorRole::kAccentText:
        return ThemeColor::kV4AccentText;
    }
    // Reached only by a value outside the enumeration. As the switch has no default label, a
    // compiler can warn when a new role lacks a case.
    return ThemeColor::kNone;
}

} // namespace kivui::skins::v4
