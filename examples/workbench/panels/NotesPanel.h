#pragma once

#include "WidgetPanel.h"

class QPlainTextEdit;

namespace workbench {

/// A few lines of the user's own. They are the panel's saved state, so each workspace has its own notes.
class NotesPanel final : public WidgetPanel
{
public:
    NotesPanel(Application& application, ws::WorkspaceFrameBase* frame);

private:
    void DoSaveStateData(PropList* state) override;
    void DoLoadStateData(PropList* state) override;

    QPlainTextEdit* mEdit;
};

} // namespace workbench
