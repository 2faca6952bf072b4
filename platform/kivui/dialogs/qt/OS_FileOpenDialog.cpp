/*
 * Runs Qt's file dialog for one existing file and turns its answer into a File.
 */
#include <kivui/dialogs/OS_FileOpenDialog.h>

#include <kivui/qt/Bridge.h>

#include <QFileDialog>

namespace kivui::dialogs {

std::optional<kivcore::filesupport::File> OS_FileOpenDialog::RunModal() const
{
    // The toolkit takes the patterns from the last pair of parentheses.
    QString filter = QString::fromStdU16String(mFilter.description);
    // Description "Images" and extension "png" give "Images (*.png)"; a description that already
    // ends so is left alone.
    if (QString const pattern = "(*." + QString::fromStdU16String(mFilter.extension) + ')'; !filter.endsWith(pattern))
        filter += ' ' + pattern;

    QWidget* const parent = mParent ? qt::GetWidget(*mParent) : nullptr;
    QString const path = QFileDialog::getOpenFileName(parent ? parent->window() : nullptr,
                                                      QString::fromStdU16String(mTitle), QString(), filter);
    // Qt gives an empty path when the user cancels.
    if (path.isEmpty())
        return std::nullopt;
    return kivcore::filesupport::File(path.toStdU16String());
}

} // namespace kivui::dialogs
