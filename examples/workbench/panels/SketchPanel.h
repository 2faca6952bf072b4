#pragma once

#include "WidgetPanel.h"

namespace workbench {

/// The canvas. It has no snap sizes, so it takes up the room that a larger window brings.
class SketchPanel final : public WidgetPanel
{
public:
    SketchPanel(Application& application, ws::WorkspaceFrameBase* frame);
};

} // namespace workbench
