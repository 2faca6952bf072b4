/*
 * Ends the sample application and launches it again in the same process and on the same
 * preferences folder, then compares what came back with what was left. The base fixture has
 * already started an application when a test body begins; the test changes something, ends the
 * application with Quit or by resetting the pointer, and calls Relaunch, which returns the text of
 * the message boxes shown meanwhile. An empty answer therefore means a launch without complaints.
 * Managers, panels and widgets belong to one run of the application, so the helpers look them up
 * anew at each call, and whatever must outlive a restart is copied first.
 */
#include "desktop/WorkbenchTest.h"

#include <workbench/Workspaces.h>
#include <workbench/documents/SketchFile.h>

#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivcore/filesupport/File.h>
#include <kivcore/proplist/PropList.h>
#include <kivui/dialogs/UI_MessageBox.h>
#include <kivui/qt/Bridge.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTreeView>
#include <QUndoView>

namespace test {
namespace {

using kivcore::filesupport::File;
using kivcore::proplist::PropList;
using kivui::dialogs::UI_MessageBox;
using testing::HasSubstr;
using testing::IsEmpty;

class WorkbenchRestart : public WorkbenchTest
{
protected:
    Manager& GetManager() const { return application->FindFeature<workbench::Workspaces>()->GetManager(); }

    void SwitchTo(std::u16string const& name)
    {
        ASSERT_TRUE(GetManager().SetCurrentWorkspace(name));
        SettleDesktop();
    }

    /// Unlike `Start`, leaves the window where the application puts it. Answers what the application says meanwhile.
    std::u16string Relaunch(float scale = 1, std::string const& skinSet = "V5")
    {
        std::u16string said;
        // Stays in place until the desktop has settled, so boxes that come up after the
        // constructor are answered and recorded too. Without an answer, a modal box would hold up
        // the launch.
        kivui::dialogs::ScopedMessageBoxResponder const responder([&](UI_MessageBox& box) {
            said += box.GetText();
            return UI_MessageBox::Response::kAccepted;
        });

        workbench::Options options;
        options.preferencesFolder = preferences.path();
        options.scale = scale;
        options.skinSet = skinSet;
        // The new application is built before the assignment destroys an old one, so callers end
        // the running one first to keep two from sharing the preferences.
        application = std::make_unique<workbench::Application>(options);
        SettleDesktop();
        return said;
    }

    /// As the user quits, by the File menu's shortcut.
    void Quit()
    {
        keyboard.Hit("ctrl+q");
        // The shortcut is handled by the event loop, so the object is destroyed only after the
        // window has gone.
        ASSERT_TRUE(WaitUntil([&] { return !application->GetWindow().isVisible(); }));
        application.reset();
    }

    QWidget& WidgetOf(std::string const& tabType) const
    {
        // The current workspace must hold a tab of this type, as the result is dereferenced
        // without a check.
        return *kivui::qt::GetWidget(*WorkspaceUtils::FindFirstTabOfType(application->GetWorkspace(), tabType));
    }

    QPlainTextEdit& Notes() const { return *WidgetOf("Notes").findChild<QPlainTextEdit*>(); }

    /// Notes of a hundred paragraphs that wrap, so that the line at the top of a view depends on its width.
    void WriteLongNotes() const
    {
        QStringList lines;
        // Paragraph 1, for example, is a sentence of 47 characters repeated 20 times, 940 in all,
        // which takes several lines in a panel.
        for (int line = 1; line <= 100; ++line)
            lines.append(QString("Paragraph %1 of the notes, long enough to wrap. ").arg(line).repeated(20));
        QFile file(preferences.filePath("Notes.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(lines.join('\n').toUtf8()) > 0);
    }

    /// Where the line at the top of the notes' view starts.
    int NotesTop() const
    {
        // The top of the view is also the bottom of the line above.
        QTextCursor top = Notes().cursorForPosition({0, Notes().fontMetrics().height() / 2});
        // This is the start of the wrapped line, not of the paragraph. As an offset into the text,
        // the result can be compared between views and launches.
        top.movePosition(QTextCursor::StartOfLine);
        return top.position();
    }

    /// The lists on the screen that are scrolled down while there is room below their last row, by their classes and
    /// the height of that room.
    static std::vector<std::string> ListsScrolledOffTheirRows()
    {
        std::vector<std::string> found;
        for (QWidget const* const window : QApplication::topLevelWidgets())
        {
            for (QAbstractItemView const* const view : window->findChildren<QAbstractItemView*>())
            {
                // A list at its top may well have room below a few rows, so only a scrolled one
                // counts. Skipping empty lists also ensures that LastRowOf has a row to find.
                if (!view->isVisible() || !view->model() || view->verticalScrollBar()->value() == 0 ||
                    view->model()->rowCount(view->rootIndex()) == 0)
                    continue;
                // The bottom of a QRect is its last pixel, hence the 1: in a viewport 200 high, a
                // last row that ends at pixel 189 leaves 200 - 189 - 1 = 10 pixels.
                int const room = view->viewport()->height() - view->visualRect(LastRowOf(*view)).bottom() - 1;
                if (room > 0)
                    found.push_back(std::string(view->metaObject()->className()) + " by " + std::to_string(room) +
                                    " px");
            }
        }
        return found;
    }

    static QModelIndex LastRowOf(QAbstractItemView const& view)
    {
        QModelIndex last = view.model()->index(view.model()->rowCount(view.rootIndex()) - 1, 0, view.rootIndex());
        if (auto const* const tree = qobject_cast<QTreeView const*>(&view))
        {
            // The last row at the top level of a tree may be expanded, so this walks on through
            // the rows shown beneath it.
            for (QModelIndex below = tree->indexBelow(last); below.isValid(); below = tree->indexBelow(below))
                last = below;
        }
        return last;
    }

    // The sketch in its written form, so that two states can be compared as bytes.
    QByteArray Shapes() const { return workbench::WriteShapes(application->GetSketch().GetShapes()); }

    QStringList HistoryRows() const
    {
        QAbstractItemModel const& rows = *WidgetOf("History").findChild<QUndoView*>()->model();
        QStringList texts;
        for (int row = 0; row < rows.rowCount(); ++row)
            texts.append(rows.index(row, 0).data().toString());
        return texts;
    }
};

TEST_F(WorkbenchRestart, ComesBackAsItWasLeft)
{
    std::vector<std::u16string> names;
    GetManager().GetWorkspaces(names);
    EXPECT_THAT(names, testing::ElementsAre(u"Essentials", u"Review", u"Sketching", u"Writing"));
    for (std::u16string const& name : names)
    {
        SwitchTo(name);
        Screenshot("workspace-" + QString::fromStdU16String(name));
    }

    // The loop above ended in Writing, so the text is typed there.
    mouse.Click(RectOf("Notes").Center());
    keyboard.Type("remember me");
    SwitchTo(u"Sketching");
    WindowOf("Palette").UI_SetGlobalStructureRect({700, 240, 320, 480});
    mouse.Drag(TabOf("History"), ZoneOf("Sketch", DropType::kBottom));
    std::string const arrangement = Arrangement();
    EXPECT_THAT(arrangement, testing::StartsWith("H([Sketch] [History]) | "));
    // The arrangement tells which panels are together but not their sizes, so the rectangles are
    // compared as well.
    std::vector const rects{RectOf("Sketch"), RectOf("History"), RectOf("Palette")};

    application.reset();
    EXPECT_THAT(Relaunch(), testing::IsEmpty());

    EXPECT_EQ(GetManager().GetCurrentWorkspace(), u"Sketching");
    EXPECT_EQ(Arrangement(), arrangement);
    EXPECT_THAT(rects, testing::ElementsAre(RectOf("Sketch"), RectOf("History"), RectOf("Palette")));
    EXPECT_THAT(QDir(preferences.path()).entryList(),
                testing::IsSupersetOf({"SavedWorkspaces", "ArchivedWorkspaces", "WSMgrCfg"}));

    SwitchTo(u"Writing");
    EXPECT_EQ(Notes().toPlainText(), "remember me");
    PropList notes;
    // The text must come back without being part of the panel's saved state; otherwise each
    // workspace would carry a copy of its own.
    GroupOf("Notes").GetFrontTabPanel()->SaveStateData(&notes);
    EXPECT_THAT(notes.OutputAsXMLFragment(), testing::Not(HasSubstr("remember me")));
}

TEST_F(WorkbenchRestart, ANoteOutlivesAResetAndAQuit)
{
    mouse.Click(TabOf("Notes"));
    mouse.Click(RectOf("Notes").Center());
    keyboard.Type("buy milk");
    ChooseFromWindowMenu("Reset to Saved Layout");
    // The reset may have put another tab in front, so Notes is brought forward before its text is
    // read.
    mouse.Click(TabOf("Notes"));
    EXPECT_EQ(Notes().toPlainText(), "buy milk");

    Quit();
    EXPECT_THAT(Relaunch(), IsEmpty());
    mouse.Click(TabOf("Notes"));
    EXPECT_EQ(Notes().toPlainText(), "buy milk");
    Screenshot("note-after-restart");
}

TEST_F(WorkbenchRestart, AStrokeOutlivesAResetAndAQuit)
{
    // Also used after the restart, which works because the window comes back to the same place.
    PointT<int> const start = RectOf("Sketch").Center();
    mouse.Drag(start, start + PointT(60, 40));
    QByteArray const drawn = Shapes();
    ASSERT_EQ(HistoryRows().size(), 7);
    ChooseFromWindowMenu("Reset to Saved Layout");
    EXPECT_EQ(Shapes(), drawn);

    Quit();
    EXPECT_THAT(Relaunch(), IsEmpty());
    EXPECT_EQ(Shapes(), drawn);
    // The shapes are kept but the steps are not: seven rows shrink to the one that stands for the
    // state before any command.
    EXPECT_THAT(HistoryRows(), testing::ElementsAre("As it was left"));
    Screenshot("stroke-after-restart");

    mouse.Drag(start, start - PointT(60, 40));
    EXPECT_THAT(HistoryRows(), testing::ElementsAre("As it was left", "Pen stroke"));
    // There is one stroke to undo, so the second key press finds nothing left and must not eat
    // into the restored shapes.
    keyboard.Hit("ctrl+z");
    keyboard.Hit("ctrl+z");
    EXPECT_EQ(Shapes(), drawn);
}

TEST_F(WorkbenchRestart, WrappedNotesComeBackWhereTheViewWasInEachWorkspace)
{
    WriteLongNotes();
    // The application that the constructor started was up before the file was written, so a fresh
    // start is needed to read it.
    Start();

    mouse.Click(TabOf("Notes"));
    mouse.Wheel(RectOf("Notes").Center(), -5);
    // Puts the caret inside the part now in view, so that caret and scroll position are both away
    // from the start and can be checked separately.
    mouse.Click(RectOf("Notes").Center());
    int const top = NotesTop();
    int const caret = Notes().textCursor().position();
    // Inside a paragraph, the line that is at the top depends on the width.
    ASSERT_GT(top, Notes().document()->findBlock(top).position());

    SwitchTo(u"Writing");
    // The same notes in another workspace have a view of their own, which has not been scrolled.
    EXPECT_EQ(NotesTop(), 0);
    SwitchTo(u"Essentials");
    EXPECT_EQ(NotesTop(), top);

    Quit();
    EXPECT_THAT(Relaunch(), IsEmpty());
    EXPECT_EQ(NotesTop(), top);
    EXPECT_EQ(Notes().textCursor().position(), caret);
    Screenshot("notes-after-restart");
}

TEST_F(WorkbenchRestart, NotesScrolledByTheKeysComeBackWhereTheViewWas)
{
    WriteLongNotes();
    Start();

    mouse.Click(TabOf("Notes"));
    mouse.Click(RectOf("Notes").Center());
    // Page_Down moves the caret along with the view, unlike the wheel in the test above.
    for (int page = 0; page < 3; ++page)
        keyboard.Hit("Page_Down");
    int const top = NotesTop();
    ASSERT_GT(top, 0);

    SwitchTo(u"Writing");
    SwitchTo(u"Essentials");
    EXPECT_EQ(NotesTop(), top);

    Quit();
    EXPECT_THAT(Relaunch(), IsEmpty());
    EXPECT_EQ(NotesTop(), top);
}

TEST_F(WorkbenchRestart, ListsComeBackOnTheirRowsAtAnotherScale)
{
    // Copied now, because the manager goes away with the application.
    std::vector<std::u16string> workspaces;
    GetManager().GetWorkspaces(workspaces);
    MainWindow().UI_SetGlobalStructureRect({20, 20, 1280, 800});
    SettleDesktop();
    Quit();

    // Two skin sets at three scales make six launches, all from the preferences left at scale 1
    // and by the launches before.
    for (std::string const skinSet : {"V5", "V4"})
    {
        for (float const scale : {1.25f, 1.5f, 2.0f})
        {
            EXPECT_THAT(Relaunch(scale, skinSet), IsEmpty());
            // Row heights and panel sizes are still changing until the window has settled, and a
            // list could look wrongly scrolled.
            EXPECT_TRUE(WaitUntil([&] { return !MainWindow().UI_IsSettling(); }));
            Screenshot(QString("lists-at-%1-%2").arg(scale).arg(QString::fromStdString(skinSet)));
            for (std::u16string const& name : workspaces)
            {
                SwitchTo(name);
                EXPECT_THAT(ListsScrolledOffTheirRows(), IsEmpty())
                    << skinSet << " at " << scale << " in " << QString::fromStdU16String(name).toStdString();
            }
            // Lets the next launch begin in the same workspace, whichever one the loop ended in.
            SwitchTo(workspaces.front());
            application.reset();
        }
    }
}

TEST_F(WorkbenchRestart, AnUnreadableDocumentIsSetAsideAndTold)
{
    // The byte 0xFF cannot occur in UTF-8, so the first file fails as text. The second is
    // well-formed JSON and fails on its format alone.
    struct
    {
        char const* file;
        QByteArray bytes;
        char const* said;
        char const* aside;
    } const cases[] = {
        {"Notes.txt", "\xff\xfe milk", "“Notes.txt” is not a UTF-8 text file.", "Notes (unreadable).txt"},
        {"Sketch.json", R"({"format": "Paint"})", "“Sketch.json” is not a sketch of Workbench.",
         "Sketch (unreadable).json"},
    };

    // What a start without a saved sketch shows. It is expected in both cases, whether the sketch
    // is the broken document or merely its neighbor.
    QByteArray const landscape = Shapes();
    for (auto const& [name, bytes, said, aside] : cases)
    {
        // Ended before the file is written, so that nothing saved on the way out can replace these
        // bytes.
        application.reset();
        QFile file(preferences.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // The object lives on through the relaunch, so the bytes are flushed here and not by its
        // destructor.
        file.close();

        std::string const told = QString::fromStdU16String(Relaunch()).toStdString();
        EXPECT_THAT(told, HasSubstr(said));
        EXPECT_THAT(told, HasSubstr("It is kept as “" + std::string(aside) + "”"));
        EXPECT_EQ(Notes().toPlainText(), "");
        EXPECT_EQ(Shapes(), landscape);

        QFile kept(preferences.filePath(aside));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // Setting aside must be a move that changes nothing: the same bytes under the new name,
        // and nothing under the old.
        EXPECT_EQ(kept.readAll(), bytes);
        EXPECT_FALSE(QFile::exists(preferences.filePath(name)));
    }
}

TEST_F(WorkbenchRestart, AMaximizedWindowComesBackWithItsBarsInPlace)
{
    application->GetWindow().showMaximized();
    SettleDesktop();
    PointT<int> const bar = BarBetween("Sketch", "Palette");
    // Moves the bar 70 pixels to the left, so that a layout with default sizes would not pass for
    // the restored one.
    mouse.Drag(bar, bar - PointT<int>(70, 0));
    RectT<int> const palette = RectOf("Palette");

    application.reset();
    // Start would not do here: it calls showNormal and sets a rectangle, which would undo the
    // state under test.
    Relaunch();

    // Panel rectangles are comparable only once the maximized size has arrived and the layout has
    // followed it.
    EXPECT_TRUE(WaitUntil([&] { return !MainWindow().UI_IsSettling(); }));
    EXPECT_TRUE(MainWindow().UI_IsMaximized());
    EXPECT_EQ(RectOf("Palette"), palette);
}

TEST_F(WorkbenchRestart, AnUnreadableLastWorkspaceIsReportedAndItsFileKept)
{
    for (bool const stillXML : {false, true})
    {
        SwitchTo(u"Writing");
        // Looked up while the application runs, since the manager that knows the path ends with
        // it.
        File const file(GetManager().FindEntryByType(u"Writing", Manager::EntryType::kWorkspace)->GetDefinitionPath());
        application.reset();

        std::string content = file.ReadAll();
        if (stillXML)
            content.replace(content.find("SzPos"), 2, "??");
        else
            content.resize(content.size() / 2);
        file.WriteAtomically(content);

        EXPECT_NE(Relaunch().find(u"“Writing” could not be read"), std::u16string::npos);
        EXPECT_EQ(GetManager().GetCurrentWorkspace(), u"Essentials");
        EXPECT_THAT(Arrangement(), testing::HasSubstr("[Sketch]"));

        application.reset();
        // Essentials is current by now, so the damaged file is not needed at this launch and
        // nothing is reported. Its content must still be as it was after both launches.
        EXPECT_THAT(Relaunch(), testing::IsEmpty());
        EXPECT_EQ(file.ReadAll(), content);
    }
}

} // namespace
} // namespace test
