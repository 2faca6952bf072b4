#pragma once

namespace kivui::ui {

/// The colours of a theme. Theme files store the numbers. Drawing code that should follow the skin set asks for a
/// `skins::core::ColorRole` instead of naming a V4 or V5 colour.
enum class ThemeColor : int
{
    /// Fully transparent.
    kNone = -1,

    // For controls that find no skin.
    kPopupBorder = 20,
    kTouchContainerBorder = 177,
    kTouchContainerBackground = 277,
    kUnfocusedBand = 284,
    kFocusBand = 290,
    kFrameBorder = 293,
    kBorderPanelTop = 295,
    kBorderPanelBottom = 296,
    /// The top of a bar's gradient, and a highlighted row.
    kBarHighlight = 297,
    /// The bottom of a bar's gradient, and a plain row.
    kBarShade = 298,

    kV4Border = 4000000,
    kV4MenuBackground = 4000001,
    kV4ApplicationBackground = 4000002,
    kV4Text = 4000003,
    kV4ContentBackground = 4000004,
    kV4TreeBackground = 4000005,
    kV4MenuHighlight = 4000006,
    kV4FieldBackground = 4000007,
    kV4Control = 4000008,
    kV4ControlHot = 4000009,
    kV4ControlDown = 4000010,
    kV4StrongText = 4000011,
    kV4DimText = 4000012,
    kV4AccentText = 4000013,
    kV4DisabledText = 4000014,
    kV4Accent = 4000015,
    kV4Selection = 4000016,
    kV4Divider = 4000017,
    kV4Hover = 4000018,
    kV4TreeLine = 4000045,
    kV4StackedPanel = 4000061,
    kV4ToolBar = 4000073,

    kV5Border = 5000000,
    kV5MenuBackground = 5000001,
    kV5ApplicationBackground = 5000002,
    kV5ContentBackground = 5000004,
    kV5FieldBackground = 5000007,
    kV5Control = 5000008,
    kV5ControlHot = 5000009,
    kV5ControlDown = 5000010,
    kV5StrongText = 5000011,
    kV5DimText = 5000012,
    kV5DisabledText = 5000014,
    kV5Accent = 5000015,
    kV5Selection = 5000016,
    kV5Divider = 5000017,
    kV5Hover = 5000018,
    kV5Text = 5000038,
    kV5TreeBackground = 5000064,
    kV5TreeLine = 5000065,
    kV5StackedPanel = 5000070,
    kV5AccentText = 5000108
};

} // namespace kivui::ui
