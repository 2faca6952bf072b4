/*
 * Places an overlay over an existing window of the workspace, and raises when no platform window
 * comes of it. A view-only overlay leaves the constructor early without one; everything after that
 * point needs it. Bringing to top and detaching work purely through showing and hiding.
 */
#include <kivworkspace/workspace/drag/OS_OverlayWindow.h>

#include <kivworkspace/workspace/native/OS_TopLevelWindow.h>

#include <kivcore/config/Error.h>

namespace kivworkspace::workspace {

using kivcore::config::ErrorLevel;
using kivcore::config::ThrowError;

namespace {

constexpr int kErrorArea = 102;
constexpr int kCannotCreateCode = 20;
constexpr int kEmptyRectCode = 21;

} // namespace

OS_OverlayWindow::OS_OverlayWindow(OS_TopLevelWindow* owner, OS_TopLevelWindow* covered, OS_Window* shapeSource,
                                   RectT<int> const& rect, bool viewOnly)
    : mOSWindowBacked(!viewOnly)
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("OS_OverlayWindow");
    if (viewOnly)
        return;

    if (rect.IsEmpty())
    {
        ThrowError(ErrorLevel::kError,
                   "$$$/kivworkspace/Error/CannotCreateEmptyOverlayWindow=Attempted to create empty overlay window.",
                   kErrorArea, kEmptyRectCode);
    }

    OS_Window* window = covered ? covered : owner;
    // A shape source replaces both other candidates. If its root is not an `OS_Window`, `window`
    // becomes null here, nothing is created, and the check at the end raises.
    if (shapeSource)
        window = dynamic_cast<OS_Window*>(shapeSource->UI_GetRootNode());
    if (window && window->UI_HasOSWindow())
        UI_CreateWindow(u"Velmarch - Overlay Window", window, rect, kivui::ui::WindowStyle::kOverlay);

    if (!UI_HasOSWindow())
    {
        ThrowError(ErrorLevel::kError,
                   "$$$/kivworkspace/Error/CannotCreateOverlayWindow=Unable to create overlay window.", kErrorArea,
                   kCannotCreateCode);
    }
}

void OS_OverlayWindow::BringToTop()
{
    if (!UI_IsShown())
        return;
    // Hiding and showing again restacks the window. A hidden one has already been left alone
    // above, so this never makes it appear.
    UI_Show(false);
    UI_Show(true);
}

void OS_OverlayWindow::DetachFromParent()
{
    UI_Show(false);
}

} // namespace kivworkspace::workspace
