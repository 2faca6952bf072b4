#pragma once

#include "WidgetPanel.h"

namespace workbench {

/// Colours for the brush. Splitters snap to the widths that whole columns of swatches fill.
class PalettePanel final : public WidgetPanel
{
public:
    PalettePanel(Application& application, ws::WorkspaceFrameBase* frame);

    int GetDimension(ws::TabPanelDimension dimension) const override;

private:
    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;
};

} // namespace workbench
