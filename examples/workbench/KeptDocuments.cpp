/*
 * Keeps the notes and the sketch in files of the preferences folder without the user having to
 * save. The constructor loads each document and only then listens for changes; a change starts a
 * timer, and the timer, `AllowQuit` and `Stop` all write through `Save`. A file that cannot be
 * read is renamed rather than overwritten, and if that fails too, the document is not written at
 * all. The two documents differ only in the functions of their `Document`.
 */
#include "KeptDocuments.h"

#include "Appearance.h"
#include "documents/SavedFile.h"
#include "documents/SketchFile.h"

#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivcore/filesupport/File.h>
#include <kivcore/utility/FileUtils.h>
#include <kivui/dialogs/UI_MessageBox.h>
#include <kivui/ui/Scheduler.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QFileInfo>

namespace workbench {

namespace {

using kivcore::filesupport::Dir;
using kivcore::filesupport::File;

// 64 MiB, or 67,108,864 bytes; a file of exactly this size is still read.
constexpr qint64 kMaxSketchSize = 64 << 20;
constexpr char kStillTrying[] = "Workbench tries again at the next change and at the quit.";

std::vector<Shape> ReadSketch(QString const& path)
{
    QFile file(path);
    // A folder of that name is refused as well. The function relies on `FailWithFile` to raise, as
    // nothing is returned after it.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        FailWithFile(path, "could not be opened.");
    if (file.size() > kMaxSketchSize)
        FailWithFile(path, "is too large for a sketch.");

    try
    {
        return ReadShapes(file.readAll());
    }
    catch (std::runtime_error const& error)
    {
        FailWithFile(path, error.what());
    }
}

void WriteSketch(QString const& path, Sketch& sketch)
{
    SaveFile(path, WriteShapes(sketch.GetShapes()));
    // Reached only if the write did not raise. After a failure the sketch still counts as unsaved,
    // so a later attempt writes it.
    sketch.GetHistory().setClean();
}

} // namespace

struct KeptDocuments::Document
{
    /// Also the title of what the user is told about it.
    QString name;
    QString path;
    /// These raise, with a text for the user that names the file.
    std::function<void(QString const& path)> open;
    std::function<void(QString const& path)> save;
    std::function<bool()> isUnsaved;
};

// A document with the state of its saving. The timer and the change handlers refer to this object,
// so it must keep its address.
struct KeptDocuments::Kept : Document
{
    explicit Kept(Document document) : Document(std::move(document)) {}

    kivui::ui::Timer timer;
    /// Set from a write that failed and was told until one succeeds.
    bool told = false;
    /// Set when the file could not be read, nor be set aside.
    bool mustNotWrite = false;
};

KeptDocuments::KeptDocuments(Application& application) : mApplication(application)
{
    QString const folder = QString::fromStdU16String(Dir::PrefDir().FullPath()) + '/';

    TextFile& notes = application.GetNotes();
    notes.GetDocument().setDocumentMargin(Scaled(kTextMargin));
    Kept& keptNotes = Add({.name = "Notes",
                           .path = folder + "Notes.txt",
                           .open = [&notes](QString const& path) { notes.Open(path); },
                           .save = [&notes](QString const&) { notes.Save(); },
                           .isUnsaved = [&notes] { return notes.GetDocument().isModified(); }});
    // Loaded before the connection below is made, so that filling the document does not count as a
    // change to be saved. With no readable file, the notes start empty under the same path.
    if (!Open(keptNotes))
        notes.StartNew(keptNotes.path, {});
    QObject::connect(&notes.GetDocument(), &QTextDocument::contentsChanged, &mConnections,
                     [this, &keptNotes] { Changed(keptNotes); });

    Sketch& sketch = application.GetSketch();
    Kept& keptSketch = Add({.name = "Sketch",
                            .path = folder + "Sketch.json",
                            .open = [&sketch](QString const& path) { sketch.Reopen(ReadSketch(path)); },
                            .save = [&sketch](QString const& path) { WriteSketch(path, sketch); },
                            .isUnsaved = [&sketch] { return !sketch.GetHistory().isClean(); }});
    // The page that it starts with is the program's own, and needs no file until it changes.
    if (!Open(keptSketch))
        sketch.GetHistory().setClean();
    QObject::connect(&sketch.GetHistory(), &QUndoStack::indexChanged, &mConnections,
                     [this, &keptSketch] { Changed(keptSketch); });
}

// Defined here because destroying the list needs the complete `Kept`, which only this file
// defines.
KeptDocuments::~KeptDocuments() = default;

KeptDocuments::Kept& KeptDocuments::Add(Document document)
{
    // Each `Kept` is allocated on its own, so the reference returned for the notes stays valid
    // when the sketch is added.
    return *mKept.emplace_back(std::make_unique<Kept>(std::move(document)));
}

// False both for a missing file and for an unreadable one, and the caller starts afresh either
// way. Only the unreadable one is set aside and reported.
bool KeptDocuments::Open(Kept& kept)
{
    if (!QFileInfo::exists(kept.path))
        return false;

    try
    {
        kept.open(kept.path);
        return true;
    }
    catch (std::exception const& error)
    {
        SetAside(kept, QString::fromUtf8(error.what()));
        return false;
    }
}

void KeptDocuments::SetAside(Kept& kept, QString const& problem)
{
    QFileInfo const file(kept.path);
    // `Notes.txt` becomes `Notes (unreadable).txt`, or a variant of it if that name is taken.
    File const aside(kivcore::utility::FileUtils::UniqueFileName(file.path().toStdU16String(),
                                                                 (file.baseName() + " (unreadable)").toStdU16String(),
                                                                 ('.' + file.suffix()).toStdU16String()));
    try
    {
        File(kept.path.toStdU16String()).Rename(aside);
        // Collected rather than shown, because this runs in the constructor, before the main
        // window is visible. `Shown` tells them.
        mStartProblems.append(problem + "\n\nIt is kept as “" + QString::fromStdU16String(aside.GetName()) +
                              "”, and Workbench starts without it.");
    }
    catch (kivcore::filesupport::file_exception const& error)
    {
        // Without this, the next save would overwrite the file that could not be read.
        kept.mustNotWrite = true;
        mStartProblems.append(problem + "\n\nIt could not be set aside (" + DescribeFileError(error) +
                              "), so it stays as it is, and changes to the " + kept.name.toLower() +
                              " are not saved this time.");
    }
}

void KeptDocuments::Changed(Kept& kept)
{
    // Waiting for a pause would put off the write for as long as the user goes on.
    if (kept.isUnsaved() && !kept.timer.IsRunning())
        kept.timer.Start(kSaveDelay, [this, &kept] {
            kivui::ui::CallReportingErrors([&] { SaveTellingFailure(kept, kStillTrying); });
        });
}

// Returns the problem, or nothing both when the file was written and when there was nothing to
// write. A document that must not be written counts as no problem, so it does not hold up a quit;
// the user was told at the start.
std::optional<QString> KeptDocuments::Save(Kept& kept)
{
    // Whatever the reason for this save, it takes the place of the one that was waiting.
    kept.timer.Stop();
    if (kept.mustNotWrite || !kept.isUnsaved())
        return std::nullopt;

    try
    {
        Dir(QFileInfo(kept.path).path().toStdU16String()).Create();
        kept.save(kept.path);
        // Success ends the silence, so a later failure is told again.
        kept.told = false;
        return std::nullopt;
    }
    catch (std::exception const& error)
    {
        return QString::fromUtf8(error.what());
    }
}

void KeptDocuments::SaveTellingFailure(Kept& kept, char const* consequence)
{
    std::optional<QString> const problem = Save(kept);
    // The flag is touched only if there is a problem. Of three failures in a row the first is told
    // and the other two are not.
    if (problem && !std::exchange(kept.told, true))
        Tell(kept.name, *problem + "\n\nWhat was saved before is still there. " + consequence);
}

void KeptDocuments::Shown()
{
    for (QString const& problem : std::exchange(mStartProblems, {}))
        Tell("Workbench", problem);
}

bool KeptDocuments::AllowQuit()
{
    QString problems;
    // Goes on after a failure, so that the other document is still saved and the user gets a
    // single question about both.
    for (auto const& kept : mKept)
    {
        if (std::optional<QString> const problem = Save(*kept))
        {
            problems += *problem + "\n\n";
            // `Stop` tries once more after the user agrees to quit, and this keeps it from
            // repeating the same news.
            kept->told = true;
        }
    }
    return problems.isEmpty() ||
           kivui::dialogs::SimpleConfirmationBox(
               u"Unsaved Changes",
               (problems + "Quit all the same, and lose what has changed since the last save?").toStdU16String(),
               mApplication.GetWorkspace().GetMainTopLevelWindow(), kivui::dialogs::UI_MessageBox::Response::kDeclined);
}

// Also covers an end without `AllowQuit`, as when the destructor stops the features; then a
// failure not yet told is told here.
void KeptDocuments::Stop()
{
    for (auto const& kept : mKept)
        SaveTellingFailure(*kept, "The changes since are not kept.");
}

void KeptDocuments::Tell(QString const& title, QString const& text) const
{
    kivui::dialogs::messagebox::ShowCaution(title.toStdU16String(), text.toStdU16String(),
                                            mApplication.GetWorkspace().GetMainTopLevelWindow());
}

} // namespace workbench
