#pragma once

namespace kivui::utility {

/// Shows a progress bar, from 0 to 1, on the application's icon in the desktop's launcher or task bar. The icon is
/// found by the application's desktop file name, or else by its name. Without a session bus nothing happens.
void SetLauncherProgress(double fraction);
void ClearLauncherProgress();

} // namespace kivui::utility
