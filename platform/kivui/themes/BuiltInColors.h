#pragma once

#include <kivui/themes/KeyframeThemeEditor.h>

namespace kivui::ui {

/// Here the built-in colours jump from light-on-dark to dark-on-light: a blend of the two would be grey on grey.
inline constexpr float kFirstLightBrightness = 0.5f;

std::map<ThemeColor, KeyframeThemeEditor::ColorTrack> const& GetBuiltInColorTracks();

} // namespace kivui::ui
