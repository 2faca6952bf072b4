/*
 * Expands a table of colours, one dark and one light for each id, into keyframe tracks over the
 * theme's brightness. MakeTrack turns a row into four keys, two for the dark half and two for the
 * light, and ToKey converts each colour to hue, saturation and value. The map of tracks is built
 * on the first request and shared by all callers.
 */
#include <kivui/themes/BuiltInColors.h>

namespace kivui::ui {

namespace {

using quelm::ColorRGBA;
using enum ThemeColor;

// Decides in MakeTrack how opaque a colour is and whether it is greyed.
enum class Kind
{
    /// Moves towards grey as the brightness nears the middle.
    kSurface,
    /// Text and marks, which keep their contrast.
    kInk,
    /// Laid thinly over other colours.
    kWash
};
using enum Kind;

struct Definition
{
    ThemeColor id;
    Kind kind;
    // Packed as 0xRRGGBB without alpha, which MakeTrack adds according to the kind.
    unsigned dark;
    unsigned light;
};

// The order of the rows is free, since they end up in a map. A second row with the same id would
// silently replace the first.
constexpr Definition kDefinitions[] = {
    {kPopupBorder, kSurface, 0x42464f, 0xb9bec7},
    {kTouchContainerBorder, kSurface, 0x42464f, 0xb9bec7},
    {kTouchContainerBackground, kSurface, 0x24262b, 0xf4f5f7},
    {kUnfocusedBand, kSurface, 0x141518, 0xd3d6dc},
    {kFocusBand, kInk, 0x4580d0, 0x3b7ddd},
    {kFrameBorder, kSurface, 0x141518, 0xd3d6dc},
    {kBorderPanelTop, kSurface, 0x262729, 0xf1f2f3},
    {kBorderPanelBottom, kSurface, 0x232426, 0xecedef},
    {kBarHighlight, kSurface, 0x363941, 0xdfe4ec},
    {kBarShade, kSurface, 0x24262b, 0xf4f5f7},

    {kV4Border, kSurface, 0x161616, 0x969696},
    {kV4MenuBackground, kSurface, 0x3d3d3d, 0xf2f2f2},
    {kV4ApplicationBackground, kSurface, 0x1c1c1c, 0xb4b4b4},
    {kV4Text, kInk, 0xcfcfcf, 0x2b2b2b},
    {kV4ContentBackground, kSurface, 0x353535, 0xe2e2e2},
    {kV4TreeBackground, kSurface, 0x292929, 0xf7f7f7},
    {kV4MenuHighlight, kSurface, 0x5a5a5a, 0xd4d4d4},
    {kV4FieldBackground, kSurface, 0x292929, 0xf7f7f7},
    {kV4Control, kSurface, 0x4a4a4a, 0xefefef},
    {kV4ControlHot, kSurface, 0x575757, 0xffffff},
    {kV4ControlDown, kSurface, 0x232323, 0xc4c4c4},
    {kV4StrongText, kInk, 0xf5f5f5, 0x0a0a0a},
    {kV4DimText, kInk, 0xa3a3a3, 0x5c5c5c},
    {kV4AccentText, kInk, 0xf0b44c, 0x8f5600},
    {kV4DisabledText, kInk, 0x7a7a7a, 0x949494},
    {kV4Accent, kInk, 0xd0952f, 0xc27c0e},
    {kV4Selection, kSurface, 0x6b5428, 0xf2d59b},
    {kV4Divider, kSurface, 0x242424, 0xbdbdbd},
    {kV4Hover, kWash, 0xffffff, 0x000000},
    {kV4TreeLine, kSurface, 0x3d3d3d, 0xd6d6d6},
    {kV4StackedPanel, kSurface, 0x2b2b2b, 0xcfcfcf},
    {kV4ToolBar, kSurface, 0x353535, 0xe2e2e2},

    {kV5Border, kSurface, 0x42464f, 0xc1c6ce},
    {kV5MenuBackground, kSurface, 0x2c2f35, 0xffffff},
    {kV5ApplicationBackground, kSurface, 0x141518, 0xd3d6dc},
    {kV5ContentBackground, kSurface, 0x24262b, 0xf4f5f7},
    {kV5FieldBackground, kSurface, 0x1c1e22, 0xffffff},
    {kV5Control, kSurface, 0x34373e, 0xffffff},
    {kV5ControlHot, kSurface, 0x3f434b, 0xe6e9ee},
    {kV5ControlDown, kSurface, 0x2b2e34, 0xdcdfe5},
    {kV5StrongText, kInk, 0xf1f3f6, 0x101216},
    {kV5DimText, kInk, 0x989ea9, 0x5d6470},
    {kV5DisabledText, kInk, 0x686e79, 0x9ca2ac},
    {kV5Accent, kInk, 0x4c8fe8, 0x2f73d8},
    {kV5Selection, kSurface, 0x2d4a73, 0xcfe0fa},
    {kV5Divider, kSurface, 0x34373e, 0xd9dce2},
    {kV5Hover, kWash, 0xffffff, 0x000000},
    {kV5Text, kInk, 0xcdd1d8, 0x2a2e35},
    {kV5TreeBackground, kSurface, 0x1c1e22, 0xffffff},
    {kV5TreeLine, kSurface, 0x2e3137, 0xe3e5ea},
    {kV5StackedPanel, kSurface, 0x1c1e22, 0xe4e6eb},
    {kV5AccentText, kInk, 0x78b0fa, 0x1a5cbd},
};

KeyframeThemeEditor::KeyValue ToKey(ColorRGBA const& color, bool hold = false)
{
    float const highest = std::max({color.red, color.green, color.blue});
    float const range = highest - std::min({color.red, color.green, color.blue});
    // Greys have no hue. Returning here also keeps the divisions below from dividing by zero, for
    // black as well.
    if (range == 0)
        return {0, 0, highest, color.alpha, hold};

    // Holds if blue is highest; the tests below replace it otherwise. Hue is counted in sixths of
    // the circle, with red at 0, green at 2 and blue at 4.
    float sector = 4 + (color.red - color.green) / range;
    // Adding 6 before fmod keeps the hue from turning negative when blue exceeds green.
    if (highest == color.red)
        sector = std::fmod(6 + (color.green - color.blue) / range, 6.0f);
    else if (highest == color.green)
        sector = 2 + (color.blue - color.red) / range;
    // For example, 0xc27c0e has the channels 194, 124 and 14: the sector is 110 / 180 = 0.61, the
    // hue about 37 degrees, the saturation 180 / 194 = 0.93 and the value 0.76.
    return {sector * 60, range / highest, highest, color.alpha, hold};
}

KeyframeThemeEditor::ColorTrack MakeTrack(Definition const& definition)
{
    constexpr float kLastDarkBrightness = 0.45f;
    constexpr float kWashAlpha = 0.08f;
    constexpr float kSurfaceGreying = 0.11f;

    float const alpha = definition.kind == kWash ? kWashAlpha : 1;
    float const greying = definition.kind == kSurface ? kSurfaceGreying : 0;
    ColorRGBA const dark = ColorRGBA::FromRGB(definition.dark).WithAlpha(alpha);
    ColorRGBA const light = ColorRGBA::FromRGB(definition.light).WithAlpha(alpha);
    // The dark half ends in a held key, so the track jumps to the light half instead of blending
    // the two. Only surfaces differ between the keys of a half: 0x353535 rises to about 0x4b4b4b,
    // and 0xe2e2e2 falls to about 0xc9c9c9.
    return {{Theme::kDarkBrightness, ToKey(dark)},
            {kLastDarkBrightness, ToKey(Mix(dark, {1, 1, 1}, greying), /*hold=*/true)},
            {kFirstLightBrightness, ToKey(Mix(light, {0, 0, 0}, greying))},
            {Theme::kLightBrightness, ToKey(light)}};
}

} // namespace

std::map<ThemeColor, KeyframeThemeEditor::ColorTrack> const& GetBuiltInColorTracks()
{
    // The language runs the lambda only once, even if several threads arrive together, and the
    // returned reference stays valid until the program shuts down.
    static auto const tracks = [] {
        std::map<ThemeColor, KeyframeThemeEditor::ColorTrack> result;
        for (Definition const& definition : kDefinitions)
            result[definition.id] = MakeTrack(definition);
        return result;
    }();
    return tracks;
}

} // namespace kivui::ui
