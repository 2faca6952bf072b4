/*
 * Filters the calls that need a platform window: they reach the base class only when the overlay
 * has one, and are dropped otherwise. Callers can therefore show or invalidate a view-only overlay
 * like any other.
 */
#include <kivworkspace/workspace/drag/OverlayWindow.h>

namespace kivworkspace::workspace {

OverlayWindow::OverlayWindow(OS_TopLevelWindow* owner, OS_TopLevelWindow* covered, OS_Window* shapeSource,
                             RectT<int> const& rect, bool viewOnly)
    : OS_OverlayWindow(owner, covered, shapeSource, rect, viewOnly)
{
    UI_SetNodeID("OverlayWindow");
}

void OverlayWindow::UI_Show(bool show)
{
    // The base constructor returned early for a view-only overlay, so there is no window to show.
    if (OSWindowBacked())
        OS_OverlayWindow::UI_Show(show);
}

void OverlayWindow::UI_Invalidate(RectT<int> const* rect)
{
    if (OSWindowBacked())
        OS_OverlayWindow::UI_Invalidate(rect);
}

void OverlayWindow::UI_SetOpacity(float opacity)
{
    if (OSWindowBacked())
        OS_OverlayWindow::UI_SetOpacity(opacity);
}

OverlayView::OverlayView(OS_TopLevelWindow* owner, OS_TopLevelWindow* covered, OS_Window* shapeSource,
                         RectT<int> const& rect, bool viewOnly)
    : OverlayWindow(owner, covered, shapeSource, rect, viewOnly)
{
    UI_SetNodeID("OverlayView");
}

} // namespace kivworkspace::workspace
