#pragma once

#include "WidgetPanel.h"

class QFileSystemModel;
class QTreeView;

namespace workbench {

/// The tree of a folder, from which files open in the editor. It saves which folder that is.
class FilesPanel final : public WidgetPanel
{
public:
    FilesPanel(Application& application, ws::WorkspaceFrameBase* frame);

    void PopulateFlyoutMenu(kivui::utility::OS_Menu& menu) override;
    bool DoFlyoutMenuCommand(unsigned command) override;

private:
    void DoSaveStateData(PropList* state) override;
    void DoLoadStateData(PropList* state) override;

    void ShowFolder(QString const& path);

    QTreeView* mTree;
    QFileSystemModel* mModel;
};

} // namespace workbench
