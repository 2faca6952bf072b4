#pragma once

#include <kivworkspace/workspace/drag/OS_OverlayWindow.h>

namespace kivworkspace::workspace {

/// An overlay whose subclass does the drawing. One without a window of its own ignores being shown, invalidated and
/// made translucent.
class KIVWORKSPACE_API OverlayWindow : public OS_OverlayWindow
{
public:
    OverlayWindow(OS_TopLevelWindow* owner, OS_TopLevelWindow* covered, kivui::ui::OS_Window* shapeSource,
                  RectT<int> const& rect, bool viewOnly);

    void UI_Show(bool show) override;
    void UI_Invalidate(RectT<int> const* rect = nullptr) override;
    void UI_SetOpacity(float opacity) override;
    void UI_Draw(quelm::Quelm* drawing) const override = 0;
};

/// The base for a host's own overlays.
class KIVWORKSPACE_API OverlayView : public OverlayWindow
{
public:
    OverlayView(OS_TopLevelWindow* owner, OS_TopLevelWindow* covered, kivui::ui::OS_Window* shapeSource,
                RectT<int> const& rect, bool viewOnly);
};

} // namespace kivworkspace::workspace
