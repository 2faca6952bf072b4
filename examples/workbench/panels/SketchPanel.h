#pragma once

#include "WidgetPanel.h"

namespace workbench {

/// The canvas. Splitters snap to the sizes that show the page at half and at full size.
class SketchPanel final : public WidgetPanel
{
public:
    SketchPanel(Application& application, ws::WorkspaceFrameBase* frame);

private:
    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;
};

} // namespace workbench
