#include "HistoryPanel.h"

#include <QUndoView>

namespace workbench {

HistoryPanel::HistoryPanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kHistory)
{
    auto* const view = SetContent(new QUndoView(&application.GetSketch().GetHistory()));
    view->setEmptyLabel("Blank page");
    SetShowCloseControl();
}

} // namespace workbench
