#pragma once

#include "WidgetPanel.h"

namespace workbench {

/// The sketch's undo history. It has no state of its own, and a close button on its tab.
class HistoryPanel final : public WidgetPanel
{
public:
    HistoryPanel(Application& application, ws::WorkspaceFrameBase* frame);

    int GetDimension(ws::TabPanelDimension dimension) const override;
};

} // namespace workbench
