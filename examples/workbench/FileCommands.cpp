/*
 * Opens and saves the editor's text, and clears and exports the sketch, from the File menu.
 * Whatever would replace or drop the text goes through `LetGoOfText` first, both in `Open` and at
 * a quit. At the start the editor shows a scratch file in the preferences folder, which is saved
 * without a question, unlike files that the user has chosen.
 */
#include "FileCommands.h"

#include "Appearance.h"
#include "panels/DocumentPanels.h"

#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivcore/filesupport/File.h>
#include <kivui/dialogs/UI_MessageBox.h>

#include <QFileDialog>
#include <QMenu>

namespace workbench {

FileCommands::FileCommands(Application& application)
    : mApplication(application),
      mScratchPath(QString::fromStdU16String(kivcore::filesupport::Dir::PrefDir().FullPath()) + "/Scratch.txt")
{
    QMenu& menu = application.GetFileMenu();
    application.AddCommand(
        menu, "&Open Text…", [this] { ChooseAndOpen(); }, Qt::CTRL | Qt::Key_O);
    application.AddCommand(
        menu, "&Save Text", [this] { mApplication.GetTextFile().Save(); }, Qt::CTRL | Qt::Key_S);
    menu.addSeparator();
    application.AddCommand(menu, "&Clear Sketch", [this] { mApplication.GetSketch().Clear(); });
    application.AddCommand(menu, "&Export Sketch…", [this] { ExportSketch(); });

    OpenScratchFile();
}

void FileCommands::Open(QString const& path)
{
    if (!LetGoOfText())
        return;

    mApplication.GetTextFile().Open(path);
    mApplication.ShowPanel(tabtype::kEditor);
}

// True means that the text may go: it is unchanged, was just saved as the scratch file, or the
// user agrees to lose it. After a false the caller must leave the document alone.
bool FileCommands::LetGoOfText()
{
    TextFile& file = mApplication.GetTextFile();
    if (!file.GetDocument().isModified())
        return true;

    QString question = "“" + file.GetName() + "” has changes that are not saved. Discard them?";
    try
    {
        if (file.GetPath() == mScratchPath)
        {
            // The preferences folder may not exist yet when the scratch file is first saved.
            QFileInfo(mScratchPath).dir().mkpath(".");
            file.Save();
            return true;
        }
    }
    catch (std::exception const& error)
    {
        // A scratch file that cannot be saved is treated like any other: the user gets the reason,
        // followed by the question whether to discard.
        question = error.what() + QString("\n\n") + question;
    }
    return kivui::dialogs::SimpleConfirmationBox(u"Unsaved Changes", question.toStdU16String(),
                                                 mApplication.GetWorkspace().GetMainTopLevelWindow(),
                                                 kivui::dialogs::UI_MessageBox::Response::kDeclined);
}

void FileCommands::OpenScratchFile()
{
    TextFile& file = mApplication.GetTextFile();
    if (QFile::exists(mScratchPath))
        return file.Open(mScratchPath);

    // The text is passed on with its length, as a `string_view` need not end in a null character.
    std::string_view const welcome = GetResources().GetBinary("Welcome", "txt").value();
    file.StartNew(mScratchPath, QString::fromUtf8(welcome.data(), static_cast<qsizetype>(welcome.size())));
}

void FileCommands::ChooseAndOpen()
{
    // The file is chosen first, so leaving this dialog never brings up the question about unsaved
    // text.
    QString const path = QFileDialog::getOpenFileName(&mApplication.GetWindow(), "Open Text");
    if (!path.isEmpty())
        Open(path);
}

void FileCommands::ExportSketch()
{
    QString const path =
        QFileDialog::getSaveFileName(&mApplication.GetWindow(), "Export Sketch", "Sketch.png", "PNG images (*.png)");
    // The image is made only once a path is chosen. `AddCommand` wraps the command, so the user is
    // shown what is raised here.
    if (!path.isEmpty() && !mApplication.GetSketch().ToImage().save(path, "PNG"))
        throw std::runtime_error("The sketch could not be written to " + path.toStdString() + ".");
}

} // namespace workbench
