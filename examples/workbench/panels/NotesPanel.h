#pragma once

#include "WidgetPanel.h"

namespace workbench {

class NotesView;

/// Shows the notes, which are the same in every workspace. What the panel saves is where the view is in them: the caret
/// and the line at the top.
class NotesPanel final : public WidgetPanel
{
public:
    NotesPanel(Application& application, ws::WorkspaceFrameBase* frame);

private:
    void DoSaveStateData(PropList* state) override;
    void DoLoadStateData(PropList* state) override;

    NotesView* mView;
};

} // namespace workbench
