#pragma once

#include "WidgetPanel.h"

class QLabel;
class QPlainTextEdit;

namespace workbench {

/// Edits the text file. Shows a lock on a tab, an item in the tab's menu, and saved state.
class EditorPanel final : public WidgetPanel
{
public:
    EditorPanel(Application& application, ws::WorkspaceFrameBase* frame);

    bool IsLockable() const override { return true; }
    void SetLocked(bool locked) override;

    void PopulateFlyoutMenu(kivui::utility::OS_Menu& menu) override;
    bool DoFlyoutMenuCommand(unsigned command) override;

private:
    void DoSaveStateData(PropList* state) override;
    void DoLoadStateData(PropList* state) override;

    bool IsWrapping() const;
    void SetWrapping(bool wrap);
    void UpdateStatus();

    TextFile& mFile;
    QPlainTextEdit* mEdit;
    QLabel* mFileName;
    QLabel* mPosition;
};

} // namespace workbench
