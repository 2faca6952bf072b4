/*
 * Shows a folder as a tree and hands an activated file to FileCommands to open. The constructor,
 * the menu command and the loading of state all change folders through ShowFolder(), which ignores
 * a path that is not a folder. The model's root path is the only record of the current folder, and
 * is what gets saved.
 */
#include "FilesPanel.h"

#include "../Appearance.h"
#include "../FileCommands.h"

#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/OS_Menu.h>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QTreeView>

namespace workbench {

namespace {

constexpr unsigned kChooseFolderCommand = 1;
constexpr char kFolderKey[] = "Folder";

/// What a new panel shows, and one whose saved folder is missing or gone.
QString GetStartFolder()
{
    return QDir::currentPath();
}

/// Only the names, with the application's own icons.
class FileNames final : public QFileSystemModel
{
public:
    using QFileSystemModel::QFileSystemModel;

    // Replaces the icon alone; every other role is left to the base class.
    QVariant data(QModelIndex const& index, int role) const override
    {
        if (role == Qt::DecorationRole)
            return isDir(index) ? mFolderIcon : mFileIcon;
        return QFileSystemModel::data(index, role);
    }

private:
    // Made once for the model, since views ask for data() again and again.
    QIcon mFolderIcon = GetIcon("Folder");
    QIcon mFileIcon = GetIcon("File");
};

} // namespace

FilesPanel::FilesPanel(Application& application, ws::WorkspaceFrameBase* frame)
    : WidgetPanel(application, frame, tabtype::kFiles), mTree(SetContent(new QTreeView)), mModel(new FileNames(mTree))
{
    mTree->setModel(mModel);
    mTree->setHeaderHidden(true);
    mTree->setUniformRowHeights(true);
    // Leaves only the name in column 0. The tree has no columns to hide until the model is set.
    for (int column = 1; column < mModel->columnCount(); ++column)
        mTree->hideColumn(column);
    ShowFolder(GetStartFolder());

    QObject::connect(mTree, &QTreeView::activated, &mConnections, [this, &application](QModelIndex const& index) {
        // Activating a folder opens nothing in the editor.
        if (!mModel->isDir(index))
            kivui::ui::CallReportingErrors(
                [&] { application.FindFeature<FileCommands>()->Open(mModel->filePath(index)); });
    });
}

void FilesPanel::PopulateFlyoutMenu(kivui::utility::OS_Menu& menu)
{
    menu.AppendSeparator();
    menu.AppendItem(u"Choose Folder…", kChooseFolderCommand);
}

bool FilesPanel::DoFlyoutMenuCommand(unsigned command)
{
    if (command != kChooseFolderCommand)
        return false;
    // A cancelled dialog returns an empty path, which ShowFolder() ignores, so the old folder
    // stays.
    ShowFolder(QFileDialog::getExistingDirectory(mTree->window(), "Choose Folder", mModel->rootPath()));
    return true;
}

void FilesPanel::DoSaveStateData(PropList* state)
{
    state->SetValue(kFolderKey, mModel->rootPath().toStdU16String());
}

void FilesPanel::DoLoadStateData(PropList* state)
{
    QString const folder = QString::fromStdU16String(state->GetValueOr(kFolderKey, std::u16string()));
    // A missing key gives an empty string, which is no folder either, so it ends at the start
    // folder too.
    ShowFolder(QFileInfo(folder).isDir() ? folder : GetStartFolder());
}

void FilesPanel::ShowFolder(QString const& path)
{
    // setRootPath() does not move the view by itself; the index it returns must become the tree's
    // root.
    if (QFileInfo(path).isDir())
        mTree->setRootIndex(mModel->setRootPath(path));
}

} // namespace workbench
