#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/OS_Window.h>

namespace kivworkspace::workspace {

class OS_TopLevelWindow;

/// A borderless sheet that clicks pass through and that can be translucent. It starts hidden.
class KIVWORKSPACE_API OS_OverlayWindow : public kivui::ui::OS_Window
{
public:
    /// `rect` is in screen coordinates; an empty one raises. The overlay is drawn as a part of the window that holds
    /// `shapeSource`, or else of `covered`, or else of `owner`: so it needs no compositor, and never paints over a
    /// window in front. With `viewOnly` it gets no window of its own.
    OS_OverlayWindow(OS_TopLevelWindow* owner, OS_TopLevelWindow* covered, kivui::ui::OS_Window* shapeSource,
                     RectT<int> const& rect, bool viewOnly);

    /// Puts a shown overlay over whatever has entered its window since.
    virtual void BringToTop();
    /// Takes the overlay off the screen, whoever may still hold it.
    virtual void DetachFromParent();
    virtual bool OSWindowBacked() const { return mOSWindowBacked; }

private:
    bool mOSWindowBacked;
};

} // namespace kivworkspace::workspace
