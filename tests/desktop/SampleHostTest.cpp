/*
 * Uses the sample host as a person would, through menus, shortcuts, typing and dialogs, and checks
 * what is kept: panels and their state, notes, documents, downloads and settings. The fixture
 * finds panels by tab type and reads and writes files in the preferences folder, so a test can
 * compare the text on the screen with the bytes on disk. Message boxes are either answered by a
 * scoped responder or shown for real and answered by keys. Write faults are switched on for a
 * scope, and some tests stop the scheduler's clock so that delayed saves run only when time is
 * advanced. The plain tests at the end check the sketch format, the text files and the command
 * line options without a window.
 */
#include "desktop/WorkbenchTest.h"
#include "support/ScratchFolder.h"

#include <workbench/Application.h>
#include <workbench/FileCommands.h>
#include <workbench/KeptDocuments.h>
#include <workbench/Workspaces.h>
#include <workbench/documents/SketchFile.h>
#include <workbench/panels/DocumentPanels.h>

#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>
#include <kivworkspace/switcher/WorkspaceSwitcherManager.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivcore/filesupport/FileFaults.h>
#include <kivcore/proplist/PropList.h>
#include <kivcore/utility/ScopeExit.h>
#include <kivui/dialogs/UI_MessageBox.h>
#include <kivui/qt/Bridge.h>
#include <kivui/ui/Scheduler.h>
#include <kivui/utility/ProgressRegistry.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>

namespace test {

namespace {

using kivcore::filesupport::FileStep;
using kivcore::filesupport::ScopedFileFaults;
using kivcore::proplist::PropList;
using kivui::dialogs::UI_MessageBox;
using testing::HasSubstr;
using workbench::Shape;
using workbench::SketchTool;

namespace scheduler = kivui::ui::scheduler;

/// What a panel saves, without what its group adds, as it is written.
std::string StateOf(TabPanel& panel)
{
    PropList state;
    panel.SaveStateData(&state);
    // The group's flags may differ after a panel has been reopened, and would make two equal
    // states look different.
    state.RemoveKey(TabPanel::kFrameViewFlagsKey);
    return state.OutputAsXMLFragment();
}

/// The arrangement with the tabs of each group in alphabetical order, since a panel that comes back joins the end of
/// its group.
std::string WithTabsInOrder(std::string const& arrangement)
{
    // Matches the inside of one pair of brackets or braces without nesting, which is where the tab
    // names stand.
    static QRegularExpression const group(R"([\[{]([^\]}]*)[\]}])");
    QString text = QString::fromStdString(arrangement);
    for (QRegularExpressionMatch const& match : group.globalMatch(text))
    {
        QStringList tabs = match.captured(1).split(' ');
        tabs.sort();
        // Sorting does not change the length, so the positions of the later matches still hold
        // while the text is being edited: "[Files Brush]" becomes "[Brush Files]".
        text.replace(match.capturedStart(1), match.capturedLength(1), tabs.join(' '));
    }
    return text.toStdString();
}

PropList ListOf(std::initializer_list<std::pair<char const*, PropList::Value>> entries)
{
    PropList list;
    for (auto const& [key, value] : entries)
        list.SetValue(key, value);
    return list;
}

class SampleHost : public WorkbenchTest
{
protected:
    // Null when no such panel is open, which the tests use to tell that it was closed. The helpers
    // below use the result unchecked, so their panel must be open.
    TabPanel* Find(std::string const& tabType) const
    {
        return workbench::ws::WorkspaceUtils::FindFirstTabOfType(application->GetWorkspace(), tabType);
    }

    std::string TextIn(std::string const& tabType) const
    {
        return kivui::qt::GetWidget(*Find(tabType))->findChild<QPlainTextEdit*>()->toPlainText().toStdString();
    }

    void TypeInto(std::string const& tabType, QString const& text)
    {
        // The click gives the focus and also sets the caret, so the text lands where the click put
        // it. With the one short line "Dear" that is its end, and " you" makes "Dear you".
        mouse.Click(CenterOf(*Find(tabType)));
        keyboard.Type(text);
    }

    // Writes into the test's own preferences folder and returns the full path. The file is closed
    // on return, so that the program can open it at once.
    QString WriteFile(QString const& name, QByteArray const& contents) const
    {
        QFile file(preferences.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
        return file.fileName();
    }

    // A file that cannot be opened reads as empty, just like one with nothing in it.
    QByteArray ReadFile(QString const& name) const
    {
        QFile file(preferences.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

/// A file of one shape, with a field of a good shape replaced, or removed for an undefined value. A field of the brush
/// is named as "brush.width".
QByteArray FileOfShape(QString const& key = {}, QJsonValue const& value = QJsonValue::Undefined)
{
    QJsonObject brush{{"color", "#2f3b52"}, {"width", 4}, {"opacity", 100}, {"filled", false}};
    QJsonObject shape{{"tool", "pen"},
                      {"name", "Pen stroke"},
                      {"brush", brush},
                      {"outline", QJsonArray{QJsonArray{"M", 1, 2}, QJsonArray{"L", 3, 4}}}};
    // Only a key with the dot reaches into the brush: "brush.width" changes its field "width",
    // while "brush" replaces the whole object.
    bool const inBrush = key.startsWith("brush.");
    QJsonObject& changed = inBrush ? brush : shape;
    QString const field = key.section('.', -1);
    // With the default arguments this removes the field with the empty name, which does not exist,
    // and the file stays a good one.
    if (value.isUndefined())
        changed.remove(field);
    else if (!key.isEmpty())
        changed[field] = value;
    // JSON objects are copied by value, so the shape still holds the brush from before the change.
    if (inBrush)
        shape["brush"] = brush;

    QJsonObject const file{{"format", "Workbench sketch"}, {"version", 1}, {"shapes", QJsonArray{shape}}};
    return QJsonDocument(file).toJson();
}

// Closes and reopens each panel through its menu item and compares arrangement, state and identity
// with those from before.
TEST_F(SampleHost, ClosedPanelsComeBackWhereTheyWereAsTheirCreatorsSay)
{
    using namespace workbench::tabtype;
    Build("V(H([Files ProgressPanel] [ThreadPanel]) H([Sketch DebugMonitor] [Notes Editor ConsolePanel]) "
          "{Palette Brush History KIV_ThemeColorEditor})");
    TypeInto("Notes", "milk");
    struct
    {
        QString item;
        std::string tabType;
        /// The very panel comes back, rather than a new one with its state.
        bool hides;
    } const panels[] = {{"Sketch", kSketch, true},          {"Editor", kEditor, true},
                        {"Notes", kNotes, false},           {"Files", kFiles, false},
                        {"Palette", kPalette, false},       {"Brush", kBrush, false},
                        {"History", kHistory, false},       {"Progress Panel", "ProgressPanel", false},
                        {"Console", "ConsolePanel", false}, {"Debug Monitor", "DebugMonitor", false},
                        {"Threads", "ThreadPanel", false},  {"Theme Color Test", "KIV_ThemeColorEditor", false}};

    QList<QAction*> const actions = application->GetWindowMenu().actions();
    for (auto const& [item, tabType, hides] : panels)
    {
        // The panel is brought to the front first, so that the first trigger closes it; the
        // arrangement and the state to compare with are read only after that.
        application->GetWorkspace().SetFocusedTabPanel(Find(tabType));
        SettleDesktop();
        std::string const arrangement = WithTabsInOrder(Arrangement());
        std::string const state = StateOf(*Find(tabType));
        // Told by the ID: the same one afterwards means that the panel was only hidden, another
        // one that it was built anew. A pointer would not do, as a new panel may get the address
        // of the old one.
        unsigned const id = Find(tabType)->GetID();

        auto const found = std::ranges::find(actions, item, &QAction::text);
        ASSERT_NE(found, actions.end()) << item.toStdString();
        QAction* const action = *found;
        action->trigger();
        SettleDesktop();
        EXPECT_EQ(Find(tabType), nullptr) << tabType;
        action->trigger();
        SettleDesktop();
        ASSERT_TRUE(Find(tabType)) << tabType;
        EXPECT_EQ(WithTabsInOrder(Arrangement()), arrangement) << tabType;
        EXPECT_TRUE(Find(tabType)->UI_IsVisible()) << tabType;
        EXPECT_EQ(StateOf(*Find(tabType)), state) << tabType;
        EXPECT_EQ(Find(tabType)->GetID() == id, hides) << tabType;
    }
    // The notes panel was built anew, so its text must have been kept outside it.
    EXPECT_EQ(TextIn("Notes"), "milk");
}

TEST_F(SampleHost, TheWindowMenuTicksWhatIsOpenWhereverItIs)
{
    QMenu& menu = application->GetWindowMenu();
    auto const item = [&menu](QString const& text) {
        // The menu is not opened here, so the signal is sent by hand to let the ticks be brought
        // up to date as before a real showing.
        Q_EMIT menu.aboutToShow();
        QList<QAction*> const actions = menu.actions();
        return *std::ranges::find(actions, text, &QAction::text);
    };
    auto const ticked = [&](QString const& text) { return item(text)->isChecked(); };
    auto const topBar = [&] { return MainWindow().GetStaticElement(InsertionType::kTop); };
    EXPECT_TRUE(ticked("Editor") && ticked("Notes") && ticked("Palette") && ticked("Brush") && ticked("Tool Bar"));
    EXPECT_FALSE(ticked("Console"));

    mouse.Click(TabOf("Palette"));
    EXPECT_TRUE(ticked("Palette"));
    // The first stroke must leave Palette on show, and only the second closes it: the shortcut
    // closes a panel only when it can be seen.
    keyboard.Hit("ctrl+5");
    EXPECT_TRUE(Find("Palette")->UI_IsShown());
    keyboard.Hit("ctrl+5");
    EXPECT_FALSE(ticked("Palette"));
    keyboard.Hit("ctrl+6");
    EXPECT_EQ(Find("Brush"), nullptr);

    mouse.Click(TabOf("Sketch"));
    // Between the two strokes the panels of the other groups must keep their ticks, whether or not
    // they can be seen at the time.
    keyboard.Hit("ctrl+m");
    EXPECT_TRUE(ticked("Files") && ticked("Editor"));
    keyboard.Hit("ctrl+m");

    // The cast to a reference throws when the tool bar's frame is of another kind, which fails the
    // test at this point.
    auto& minimizable = dynamic_cast<TablessWorkspaceFrame&>(*topBar()->GetFrame());
    minimizable.SetIsMinimized(true);
    EXPECT_TRUE(ticked("Tool Bar"));
    minimizable.SetIsMinimized(false);

    RectT<int> const bar = topBar()->UI_GetGlobalRect();
    // Grabs the bar 4 pixels to the left of its content and drops it outside. It is then found as
    // an ordinary tab, and its menu item must lose the tick, since that stands for the place at
    // the top.
    mouse.Drag({bar.x - 4, bar.Center().y}, {Outside().x - 60, 300});
    ASSERT_TRUE(Find("ToolBar"));
    EXPECT_FALSE(ticked("Tool Bar"));
    item("Tool Bar")->trigger();
    EXPECT_TRUE(ticked("Tool Bar"));
    EXPECT_TRUE(topBar());
    // Back at the top, the bar no longer counts as a tab of the workspace.
    EXPECT_EQ(Find("ToolBar"), nullptr);
}

// Loads a good state into each panel and then a list that does not fit it, and expects the state
// of a new panel each time. Nothing of the earlier state may shine through a missing or unusable
// value.
TEST_F(SampleHost, EveryPanelComesToADefinedStateFromAnyList)
{
    using namespace workbench::tabtype;
    // Gives the caret position 4 something to stand in: it falls just after "milk".
    application->GetNotes().GetDocument().setPlainText("milk and honey");
    Build("V([Sketch Editor Notes Files] [Palette Brush History])");
    struct
    {
        char const* tabType;
        /// What the panel saves in another state than a new one.
        PropList changed;
        /// A list that it cannot use.
        PropList unusable;
    } const cases[] = {
        {kNotes, ListOf({{"Caret", 4}, {"Top", 2}}), ListOf({{"Caret", "four"}, {"Top", -1}})},
        {kFiles, ListOf({{"Folder", preferences.path().toStdU16String()}}),
         ListOf({{"Folder", preferences.filePath("gone").toStdU16String()}})},
        {kEditor, ListOf({{"Wrap", false}, {"Locked", true}}), ListOf({{"Wrap", "no"}, {"Locked", 1}})},
        {kSketch, {}, {}},
        {kPalette, {}, {}},
        {kBrush, {}, {}},
        {kHistory, {}, {}},
    };

    for (auto const& [tabType, changed, unusable] : cases)
    {
        // Built just now, the panel is in the state of a new one.
        TabPanel& panel = *Find(tabType);
        // Must be read before any list is loaded, as it is the measure for the rest.
        std::string const fresh = StateOf(panel);
        // An empty list and the panel's own unusable one, joined by what the six other panels
        // save: eight lists for each panel, whose foreign keys must count for nothing.
        std::vector<PropList> others = {PropList(), unusable};
        for (auto const& other : cases)
        {
            if (other.tabType != tabType)
                others.push_back(other.changed);
        }

        // Taken by copy, because loading wants a list that it may change.
        for (PropList list : others)
        {
            // The changed state is loaded again before each list and checked, so that the return
            // to the fresh one is a real change. Where `changed` is empty, this also checks that
            // the panel saves nothing.
            PropList state = changed;
            panel.LoadStateData(&state);
            EXPECT_EQ(StateOf(panel), changed.OutputAsXMLFragment()) << tabType;
            panel.LoadStateData(&list);
            EXPECT_EQ(StateOf(panel), fresh) << tabType << " given " << list.OutputAsXMLFragment();
        }
    }
}

// Types once and then looks at the notes in two other workspaces and, after each, in the first one
// again.
TEST_F(SampleHost, NotesAreTheSameInEveryWorkspace)
{
    auto& manager = application->FindFeature<workbench::Workspaces>()->GetManager();
    mouse.Click(TabOf("Notes"));
    TypeInto("Notes", "milk");

    for (std::u16string const other : {u"Writing", u"Review"})
    {
        manager.SetCurrentWorkspace(other);
        EXPECT_EQ(TextIn("Notes"), "milk");
        manager.SetCurrentWorkspace(u"Essentials");
        EXPECT_EQ(TextIn("Notes"), "milk");
    }
    // Reverting restores the workspace's panels but must leave the text, which is no part of the
    // arrangement.
    manager.RevertWorkspace(u"Essentials");
    EXPECT_EQ(TextIn("Notes"), "milk");
}

TEST_F(SampleHost, TheKeysGoBackToAPanelWhenTheTornOffOneIsClosed)
{
    Build("[Editor Notes]");
    TypeInto("Editor", "one");
    mouse.Drag(TabOf("Notes"), Outside());
    CloseThroughWindowManager(*Find("Notes"));
    // Waits for the closed panel to go and for the main window to become active; keys typed sooner
    // could reach no window.
    ASSERT_TRUE(WaitUntil([&] { return !Find("Notes") && application->GetWindow().isActiveWindow(); }));

    keyboard.Type("two");
    // Nothing was clicked in between, so "onetwo" in one piece shows that both the focus and the
    // caret are back where they were.
    EXPECT_THAT(TextIn("Editor"), HasSubstr("onetwo"));
}

TEST_F(SampleHost, ThePointerDrawsOnTheSketchAndUndoTakesItBack)
{
    // Refers to the sketch's own list, so its size follows the drawing and the undo.
    auto const& shapes = application->GetSketch().GetShapes();
    std::size_t const before = shapes.size();
    PointT<int> const start = CenterOf(*Find("Sketch"));

    mouse.Drag(start, start + PointT(60, 40));
    EXPECT_EQ(shapes.size(), before + 1);
    keyboard.Hit("ctrl+z");
    EXPECT_EQ(shapes.size(), before);
}

// Opens files over unsaved text in several ways and counts the questions. The scratch text is
// saved without one, while a file of the user's is asked about.
TEST_F(SampleHost, TypedTextIsSavedOrAskedAboutBeforeItGoes)
{
    auto& commands = *application->FindFeature<workbench::FileCommands>();
    int questions = 0;
    kivui::dialogs::ScopedMessageBoxResponder const decline([&](UI_MessageBox&) {
        ++questions;
        return UI_MessageBox::Response::kDeclined;
    });

    TypeInto("Editor", "scribble");
    // These bytes are not valid UTF-8. The open must throw before it replaces the text, so
    // "scribble" is still there.
    EXPECT_THROW(commands.Open(WriteFile("picture.bin", "\x89\xff\xfe")), std::runtime_error);
    EXPECT_THAT(TextIn("Editor"), HasSubstr("scribble"));

    // Replaces the scratch text without a question, because it is kept in Scratch.txt; opening
    // that file further down brings "scribble" back.
    commands.Open(WriteFile("letter.txt", "Dear"));
    TypeInto("Editor", " you");
    CloseThroughWindowManager(MainWindow());
    EXPECT_TRUE(WaitUntil([&] { return questions == 1; }));
    // The question was declined, so the window must not have closed.
    EXPECT_TRUE(application->GetWindow().isVisible());

    // With the letter saved, the next open has nothing to ask, which the final count of 1
    // confirms.
    keyboard.Hit("ctrl+s");
    commands.Open(preferences.filePath("Scratch.txt"));
    EXPECT_THAT(TextIn("Editor"), HasSubstr("scribble"));
    commands.Open(preferences.filePath("letter.txt"));
    EXPECT_EQ(TextIn("Editor"), "Dear you");
    EXPECT_EQ(questions, 1);
}

// For the notes and for the sketch in turn: one good save, three failing ones, a refused quit, and
// a good save again.
TEST_F(SampleHost, AFailedSaveIsToldOnceAndLeavesWhatWasSavedBefore)
{
    scheduler::SetManualClock(true);
    // Gives the real clock back even when an ASSERT leaves the test early; otherwise later tests
    // would wait for a time that does not move.
    kivcore::utility::ScopeExit const realTime([] { scheduler::SetManualClock(false); });
    std::vector<std::string> said;
    kivui::dialogs::ScopedMessageBoxResponder const decline([&](UI_MessageBox& box) {
        said.push_back(QString::fromStdU16String(box.GetText()).toStdString());
        return UI_MessageBox::Response::kDeclined;
    });

    struct
    {
        QString file;
        std::function<void()> change;
        /// The document as the file should have it.
        std::function<QByteArray()> shown;
    } const documents[] = {
        {"Notes.txt", [&] { TypeInto("Notes", "milk"); }, [&] { return QByteArray::fromStdString(TextIn("Notes")); }},
        {"Sketch.json",
         [&] {
             PointT<int> const at = CenterOf(*Find("Sketch"));
             mouse.Drag(at, at + PointT(40, 30));
         },
         [&] { return workbench::WriteShapes(application->GetSketch().GetShapes()); }},
    };

    mouse.Click(TabOf("Notes"));
    for (auto const& [file, change, shown] : documents)
    {
        change();
        // The change only schedules a save. Moving the clock by the delay makes it due, with no
        // real waiting.
        scheduler::Advance(workbench::KeptDocuments::kSaveDelay);
        QByteArray const saved = ReadFile(file);
        EXPECT_EQ(saved, shown()) << qPrintable(file);

        {
            // Fails the write step of saves until the end of this scope, as a full disk would.
            ScopedFileFaults const fullDisk([](FileStep step, auto const&) { return step == FileStep::kWrite; });
            for (int times = 0; times < 3; ++times)
            {
                change();
                scheduler::Advance(workbench::KeptDocuments::kSaveDelay);
            }
            // Three failed saves, one message. The file must still have its contents from the good
            // save, not a part of the new ones.
            ASSERT_EQ(said.size(), 1);
            EXPECT_THAT(said.front(), HasSubstr(("“" + file + "” could not be saved").toStdString()));
            EXPECT_EQ(ReadFile(file), saved);

            // The quit is a new occasion and so brings a second box. It is declined, which keeps
            // the window open.
            CloseThroughWindowManager(MainWindow());
            ASSERT_TRUE(WaitUntil([&] { return said.size() == 2; }));
            EXPECT_THAT(said.back(), HasSubstr("Quit all the same"));
            EXPECT_TRUE(application->GetWindow().isVisible());
            EXPECT_EQ(ReadFile(file), saved);
        }

        change();
        scheduler::Advance(workbench::KeptDocuments::kSaveDelay);
        // The fault has ended, so this save carries the changes of the failed ones too: the file
        // equals the whole document as shown.
        EXPECT_EQ(ReadFile(file), shown());
        // The next document starts its count of messages from zero.
        said.clear();
    }
}

// Brings up three questions in turn, presses Return on each, and checks that the window and the
// endangered thing are still there. The boxes are real ones here, as the default button is what is
// tested.
TEST_F(SampleHost, ReturnOnAQuestionThatCouldLoseSomethingKeepsIt)
{
    using kivui::utility::ProgressItem;
    scheduler::SetManualClock(true);
    kivcore::utility::ScopeExit const realTime([] { scheduler::SetManualClock(false); });
    auto& commands = *application->FindFeature<workbench::FileCommands>();
    // Filled by the first case only. It is emptied after each case, so that a fault does not reach
    // into the next one.
    std::optional<ScopedFileFaults> fullDisk;
    boost::intrusive_ptr<ProgressItem> download;
    bool cancelled = false;

    struct
    {
        QString question;
        /// Leaves something that the answer Yes would lose.
        std::function<void()> endanger;
        std::function<void()> ask;
        std::function<void()> expectKept;
    } const cases[] = {
        {"Quit all the same, and lose what has changed since the last save?",
         [&] {
             mouse.Click(TabOf("Notes"));
             TypeInto("Notes", "milk");
             // Set after the typing, so that the quit cannot save the notes. The stopped clock
             // keeps the delayed save from running by itself.
             fullDisk.emplace([](FileStep step, auto const&) { return step == FileStep::kWrite; });
         },
         [&] { keyboard.Hit("ctrl+q"); }, [&] { EXPECT_EQ(TextIn("Notes"), "milk"); }},
        {"Discard them?",
         [&] {
             commands.Open(WriteFile("letter.txt", "Dear"));
             TypeInto("Editor", " you");
         },
         [&] { commands.Open(WriteFile("other.txt", "Other")); },
         [&] {
             EXPECT_EQ(TextIn("Editor"), "Dear you");
             // Saves the letter, so that neither the next case nor the final quit asks about it.
             keyboard.Hit("ctrl+s");
         }},
        {"Cancel the downloads and quit?",
         [&] {
             download = kivui::utility::ProgressCategoryContainer::GetInstance()
                            .GetOrCreateProgressCategory(u"Downloads")
                            ->CreateProgressItem(u"big.iso");
             // Asked to cancel, the item would set the flag and agree. The flag must stay false
             // when the question is answered with Return.
             download->SetProgressItemCancelationNotificationFxn([&](ProgressItem&) { return cancelled = true; });
         },
         [&] { keyboard.Hit("ctrl+q"); },
         [&] {
             EXPECT_FALSE(cancelled);
             // A finished download gives the later quit nothing to ask about.
             download->SetProgressState(ProgressItem::ProgressState::kDone, {});
         }},
    };

    // Where Return answered Yes, the quit would tell on its way out what it could not save, in a box that no step
    // answers: close it, so that the test fails rather than waits.
    constexpr auto kLookInterval = std::chrono::milliseconds(10);
    bool answered = false;
    QTimer followingBoxes;
    // The timer also runs while a modal box holds the test in its own event loop, which is the
    // only way to get at a box that no step expects.
    followingBoxes.callOnTimeout([&] {
        // Leaves the question itself alone: until Return has been pressed, the pointer here is
        // null.
        if (QWidget* const box = answered ? QApplication::activeModalWidget() : nullptr)
        {
            ADD_FAILURE() << "After the answer: " << qPrintable(box->findChild<QLabel*>()->text());
            box->close();
        }
    });
    followingBoxes.start(kLookInterval);

    for (auto const& [question, endanger, ask, expectKept] : cases)
    {
        endanger();
        answered = false;
        // Must be set up before `ask`, which may not return until the dialog has been answered.
        WhenModal([&](QWidget& dialog) {
            EXPECT_THAT(dialog.findChild<QLabel*>()->text().toStdString(), HasSubstr(question.toStdString()));
            Screenshot("question " + question);
            keyboard.Hit("Return");
            answered = true;
        });
        ask();
        // Waits until the dialog is gone as well as answered, so that no box stands in the way of
        // the next case.
        ASSERT_TRUE(WaitUntil([&] { return answered && !QApplication::activeModalWidget(); })) << qPrintable(question);
        SettleDesktop();
        ASSERT_TRUE(application->GetWindow().isVisible()) << qPrintable(question);
        expectKept();
        fullDisk.reset();
    }

    // With room on the disk again, the notes that were kept are saved as the program quits, and nothing is asked.
    int questions = 0;
    kivui::dialogs::ScopedMessageBoxResponder const count([&](UI_MessageBox&) {
        ++questions;
        return UI_MessageBox::Response::kDeclined;
    });
    // Clears away the finished download before the last quit.
    kivui::utility::ProgressCategoryContainer::GetInstance().RemoveDoneJobs();
    keyboard.Hit("ctrl+q");
    EXPECT_TRUE(WaitUntil([&] { return !application->GetWindow().isVisible(); }));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(ReadFile("Notes.txt"), "milk");
    EXPECT_EQ(ReadFile("letter.txt"), "Dear you");
    // Ends the application here, while the responder and the variables that the lambdas refer to
    // still exist.
    application.reset();
}

TEST_F(SampleHost, ARefusedAddressComesBackToBeCorrectedOrGivenUp)
{
    QList<QAction*> const items = application->GetFileMenu().actions();
    QAction* const download = *std::ranges::find(items, "&Download…", &QAction::text);
    auto const field = [](QWidget& box) { return box.findChild<QLineEdit*>()->text().toStdString(); };
    // Sets up a chain of three dialogs: the address box gets an address without a scheme, the
    // refusal is confirmed, and `again` handles the address box that returns. Each handler is put
    // in place before the key that leads to its dialog.
    auto const refuse = [&](std::function<void(QWidget&)> const& again) {
        // `again` is captured by copy: the handlers run only when the menu item is triggered, and
        // by then the argument of `refuse` is gone.
        WhenModal([&, again](QWidget&) {
            keyboard.Type("example.com/big.iso");
            WhenModal([&, again](QWidget& told) {
                EXPECT_THAT(told.findChild<QLabel*>()->text().toStdString(),
                            HasSubstr("The address must be a whole one that begins with http:// or https://."));
                WhenModal(again);
                keyboard.Hit("Return");
            });
            keyboard.Hit("Return");
        });
    };

    QString savedAs;
    std::string offeredName;
    refuse([&](QWidget& box) {
        // The refused text must still be in the box, so that only what is wrong has to be typed.
        EXPECT_EQ(field(box), "example.com/big.iso");
        Screenshot("download asked again");
        keyboard.Hit("Home");
        keyboard.Type("https://");
        WhenModal([&](QWidget& saving) {
            savedAs = saving.windowTitle();
            offeredName = saving.findChild<QLineEdit*>("fileNameEdit")->text().toStdString();
            // Gives up at the save dialog, so no download is started.
            keyboard.Hit("Escape");
        });
        keyboard.Hit("Return");
    });
    // Returns only after the whole chain of dialogs, so the two strings are filled when they are
    // compared.
    download->trigger();
    EXPECT_EQ(savedAs, "Save Download");
    EXPECT_EQ(offeredName, "big.iso");

    bool gaveUp = false;
    refuse([&](QWidget& box) {
        EXPECT_EQ(field(box), "example.com/big.iso");
        keyboard.Hit("Escape");
        gaveUp = true;
    });
    download->trigger();
    EXPECT_TRUE(gaveUp);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SampleHost, AnOrderOfTheSwitcherBarThatCannotBeSavedIsToldOnce)
{
    std::vector<std::string> said;
    kivui::dialogs::ScopedMessageBoxResponder const answer([&](UI_MessageBox& box) {
        said.push_back(QString::fromStdU16String(box.GetText()).toStdString());
        return UI_MessageBox::Response::kAccepted;
    });
    auto& switcher = *kivworkspace::sharedui::WorkspaceSwitcherManager::Get();
    // Changes a setting of the switcher and tells its listeners, which leads to a save of
    // Switcher.json.
    auto const widen = [&](float width) {
        switcher.SetWorkspaceSwitcherWidth(width);
        switcher.NotifyListeners();
        SettleDesktop();
    };
    // A first good save gives the bytes that the failed ones must leave alone.
    widen(300);
    QByteArray const saved = ReadFile("Switcher.json");
    ASSERT_FALSE(saved.isEmpty());

    {
        ScopedFileFaults const fullDisk([](FileStep step, auto const&) { return step == FileStep::kWrite; });
        widen(320);
        // The second failure must not bring a second message.
        widen(340);
    }
    ASSERT_EQ(said.size(), 1);
    EXPECT_THAT(said.front(), HasSubstr("switcher bar could not be saved"));
    EXPECT_EQ(ReadFile("Switcher.json"), saved);

    // With the fault over, the new width is saved without a word, and the file is no longer the
    // old one.
    widen(360);
    EXPECT_EQ(said.size(), 1);
    EXPECT_NE(ReadFile("Switcher.json"), saved);
}

// Writes one shape for each of the four tools, reads them back, and compares them field by field.
TEST(SampleHostSketchFile, ShapesComeBackAsTheyWereWritten)
{
    workbench::Sketch sketch;
    sketch.SetBrush({.color = QColor(0x12, 0x34, 0x56), .width = 9, .opacityPercent = 40, .filled = true});
    for (SketchTool const tool : {SketchTool::kPen, SketchTool::kLine, SketchTool::kRectangle, SketchTool::kEllipse})
    {
        // MakeShape takes up the tool and the brush that are set at the time, so the tool has to
        // be chosen first.
        sketch.SetTool(tool);
        sketch.Add(sketch.MakeShape(QPolygonF({{10, 20}, {30.5, 41.25}, {70.125, 15}})));
    }

    std::vector<Shape> const& written = sketch.GetShapes();
    std::vector<Shape> const read = workbench::ReadShapes(workbench::WriteShapes(written));
    // Ends the test on a different count, before the loop uses an index that one of the lists may
    // not have.
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i)
    {
        EXPECT_EQ(read[i].tool, written[i].tool) << i;
        EXPECT_EQ(read[i].name, written[i].name) << i;
        EXPECT_EQ(read[i].outline, written[i].outline) << i;
        EXPECT_EQ(read[i].brush.color, written[i].brush.color) << i;
        EXPECT_EQ(read[i].brush.width, written[i].brush.width) << i;
        EXPECT_EQ(read[i].brush.opacityPercent, written[i].brush.opacityPercent) << i;
        EXPECT_EQ(read[i].brush.filled, written[i].brush.filled) << i;
    }
}

TEST(SampleHostSketchFile, WhatIsNoSketchIsRefusedSayingWhy)
{
    // The unchanged file must be read without complaint. Only then does a refusal below come from
    // the one field that its case changes.
    ASSERT_EQ(workbench::ReadShapes(FileOfShape()).size(), 1);
    struct
    {
        QByteArray bytes;
        // A part of the message only, so whatever stands before it, such as a file name, does not
        // matter.
        char const* said;
    } const cases[] = {
        {"", "is not a sketch, or is damaged: "},
        {FileOfShape().chopped(8), "is not a sketch, or is damaged: "},
        {"[1, 2]", "is not a sketch of Workbench."},
        {R"({"format": "Paint", "version": 1, "shapes": []})", "is not a sketch of Workbench."},
        {R"({"format": "Workbench sketch", "version": 2, "shapes": []})", "was written by a newer Workbench."},
        {R"({"format": "Workbench sketch", "shapes": []})", "is damaged: it has no version or no list of shapes."},
        {R"({"format": "Workbench sketch", "version": 1, "shapes": [5]})", "is damaged: shape 1 is not an object."},
        {FileOfShape("name"), "is damaged: shape 1 has no name."},
        {FileOfShape("name", 5), "shape 1 has a name that is not a text."},
        {FileOfShape("tool", "brush"), "shape 1 has an unknown tool, “brush”."},
        {FileOfShape("outline", QJsonArray()), "shape 1 has no outline."},
        {FileOfShape("outline", QJsonArray{QJsonArray{"L", 1, 2}}),
         "shape 1 has an outline that does not start with “M”."},
        {FileOfShape("outline", QJsonArray{QJsonArray{"M", 1, 2}, QJsonArray{"Q", 1, 2}}),
         "shape 1 has an outline step that is not “M”, “L” or “C”."},
        {FileOfShape("outline", QJsonArray{QJsonArray{"M", 1, 2}, QJsonArray{"C", 1, 2, 3, 4}}),
         "shape 1 has an outline step “C” without 6 numbers."},
        {FileOfShape("outline", QJsonArray{QJsonArray{"M", 1, "2"}}),
         "shape 1 has an outline point that is not a number."},
        {FileOfShape("brush", "blue"), "shape 1 has a brush that is not an object."},
        {FileOfShape("brush.color", "bluish"), "shape 1 has a brush of no known colour."},
        {FileOfShape("brush.width", 1.5), "shape 1 has a brush width that is not a whole number from 0 to 1000."},
        {FileOfShape("brush.opacity", 101), "shape 1 has a brush opacity that is not a whole number from 0 to 100."},
        {FileOfShape("brush.filled", "yes"), "shape 1 has a brush whose filled is neither true nor false."},
    };

    for (auto const& [bytes, said] : cases)
    {
        // Passes only when the call throws a std::runtime_error whose text contains the expected
        // part; on a failure the bytes are printed to tell the cases apart.
        EXPECT_THAT([&] { workbench::ReadShapes(bytes); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(said)))
            << bytes.toStdString();
    }
}

TEST(SampleHostText, SavingKeepsLineEndsAndNoBreakSpaces)
{
    ScratchFolder const folder;
    // Qt's plain text turns a no-break space into a common one and knows only single line feeds.
    // These two texts show that a mere open and save changes neither the space nor the "\r\n".
    for (std::string const text : {"5\u00a0km\n\nend", "one\r\n\r\ntwo\r\n"})
    {
        folder.Write("text", text);
        workbench::TextFile file;
        file.Open((folder / "text").c_str());
        file.Save();
        EXPECT_EQ(folder.Read("text"), text);
    }
}

TEST(SampleHostOptions, WhatCannotBeUsedIsRefused)
{
    // 1.5 has an exact value as a float, so a plain comparison will do.
    EXPECT_EQ(workbench::ParseOptions({"--scale", "1.5"}).scale, 1.5f);
    // Split at the spaces, "--scale 0" gives an option and its value, while "--prefs" stands
    // without the value it needs and "stray" belongs to no option. "nan" is a number to many
    // parsers and must be refused all the same.
    for (QString const line : {"--scale 0", "--scale nan", "--scale big", "--skin V6", "--prefs", "--what", "stray"})
        EXPECT_THROW(workbench::ParseOptions(line.split(' ')), std::invalid_argument) << qPrintable(line);
}

} // namespace

} // namespace test
