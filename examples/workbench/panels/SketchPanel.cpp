/*
 * Fills the panel with a canvas for the application's one sketch, owned by the panel.
 */
#include "SketchPanel.h"

#include "SketchCanvas.h"

namespace workbench {

SketchPanel::SketchPanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kSketch)
{
    SetContent(new SketchCanvas(application.GetSketch()));
}

} // namespace workbench
