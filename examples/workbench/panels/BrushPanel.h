#pragma once

#include "WidgetPanel.h"

namespace workbench {

/// The brush's settings, in a form of ordinary controls.
class BrushPanel final : public WidgetPanel
{
public:
    BrushPanel(Application& application, ws::WorkspaceFrameBase* frame);

    int GetDimension(ws::TabPanelDimension dimension) const override;
};

} // namespace workbench
