#pragma once

namespace kivui::qt {

/// Gives Qt's own widgets the style, colours and font of the theme and the default skin set, now and after every change
/// of either. Call it once the `QApplication` exists; a host with a look of its own does not.
void ApplyThemeToApplication();

} // namespace kivui::qt
