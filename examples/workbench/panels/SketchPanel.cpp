#include "SketchPanel.h"

#include "SketchCanvas.h"

namespace workbench {

SketchPanel::SketchPanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kSketch)
{
    SetContent(new SketchCanvas(application.GetSketch()));
}

void SketchPanel::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    for (QSize const& page : {Sketch::kPageSize, Sketch::kPageSize / 2})
        sizes.emplace_back(page.width() + 2 * SketchCanvas::kMargin, page.height() + 2 * SketchCanvas::kMargin);
}

} // namespace workbench
