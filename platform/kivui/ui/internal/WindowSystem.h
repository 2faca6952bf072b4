#pragma once

#include <kivui/ui/NativePeer.h>
#include <kivui/ui/UI_NodeManager.h>

#include <optional>
#include <vector>

/// What the node tree asks of the toolkit, beyond the widgets of single nodes.
namespace kivui::ui::windowsystem {

std::unique_ptr<NativePeer> MakeWindow(OS_Window& node, WindowStyle style, std::u16string const& title,
                                       OS_Window* owner);
std::unique_ptr<NativePeer> AttachWindow(OS_Window& node, PlatformWindow* window);

/// Whether a window that is no node's, such as another application's, lies in front of this one at a screen point.
bool IsCoveredByOtherWindow(OS_Window const& window, PointT<int> const& point);

void ShowCursor(Cursor cursor);
/// The primary monitor first.
std::vector<RectT<int>> GetMonitors(bool workAreas);
bool IsApplicationActive();
void Beep();
void ShowError(std::string const& message);

/// Has `scheduler::RunDueTimers` called after that many seconds, in place of any earlier request; or never.
void WakeUpAfter(std::optional<double> seconds);

} // namespace kivui::ui::windowsystem
