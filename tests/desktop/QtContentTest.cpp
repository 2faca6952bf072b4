/*
 * Puts a Qt Quick scene and an OpenGL canvas into two extra panels of the sample host and checks
 * how often their content starts while the panels are rearranged with the pointer. The fixture
 * writes the scene to a temporary folder and registers a creator for each panel; a creator calls
 * back into the fixture, which builds the widget and keeps a guarded pointer to it. Starts are
 * counted in two places: the scene raises a number in a property map that the fixture owns, and
 * the canvas counts its own initializations. One test compares a snapshot of the state after each
 * rearrangement inside the window, and the other counts the starts when a panel is dragged out.
 * Both skip themselves where no OpenGL context can be made current.
 */
#include "desktop/WorkbenchTest.h"
#include "support/docking/SwitcherProbe.h"

#include <workbench/Application.h>
#include <workbench/ToolBar.h>
#include <workbench/Workspaces.h>

#include <kivworkspace/savedworkspaces/ManagerBase.h>

#include <kivcore/utility/Strings.h>
#include <kivui/qt/Bridge.h>

#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPlainTextEdit>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <dlfcn.h>
#include <link.h>

namespace test {
namespace {

using switcher::WorkspaceSwitcherBar;

/// It turns, and counts the clicks that it takes; every build of it is counted in `counts` and numbered in the scene.
constexpr char kSceneSource[] = R"(
import QtQuick

Rectangle {
    id: scene
    property int build: 0
    property int clicks: 0
    color: "#1f6f8b"
    Component.onCompleted: { counts.builds += 1; build = counts.builds }

    Rectangle {
        anchors.centerIn: parent
        width: 48; height: 48; radius: 6
        color: "#f2b134"
        NumberAnimation on rotation { from: 0; to: 360; duration: 3000; loops: Animation.Infinite }
    }
    Text {
        x: 12; y: 12
        color: "white"; font.pixelSize: 16
        text: "build " + scene.build + ", " + scene.clicks + " clicks"
    }
    MouseArea { anchors.fill: parent; onClicked: scene.clicks += 1 }
}
)";

/// The colours of the two, which show that they paint.
constexpr QColor kSceneColor(0x1f, 0x6f, 0x8b);
constexpr QColor kCanvasColor(0xc0, 0x40, 0x80);

// Fills itself with one colour and counts how often Qt initializes it. Qt calls initializeGL once
// for a context, so a second call means that the widget has lost its first context along with
// whatever was stored there.
class CountingCanvas final : public QOpenGLWidget, private QOpenGLFunctions
{
public:
    int contexts = 0;

private:
    void initializeGL() override
    {
        ++contexts;
        // Resolves the gl functions for the context that Qt has just made current. It has to run
        // again for a new context, and before paintGL calls any of them.
        initializeOpenGLFunctions();
    }

    void paintGL() override
    {
        // The clear takes components from 0 to 1, so 0xc0 becomes 192/255, about 0.75. ColorIn
        // later compares a pixel of the screen with the same constant, for which the alpha of 1
        // keeps what lies behind from mixing in.
        glClearColor(kCanvasColor.redF(), kCanvasColor.greenF(), kCanvasColor.blueF(), 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

class ContentPanel final : public TabPanel
{
public:
    ContentPanel(Workspace* workspace, WorkspaceFrameBase* frame, std::string const& tabType, QWidget* content)
        : TabPanel(workspace, frame, /*wantsFocus=*/true, tabType, kivcore::utility::UTF8to16(tabType))
    {
        kivui::qt::SetContentWidget(*this, content);
    }
};

/// Its panels hide when they are closed, and the sample host's menu brings the same one back.
class ContentCreator final : public TabCreator
{
public:
    ContentCreator(workbench::Application& application, std::string tabType, std::function<QWidget*()> make)
        : TabCreator(std::move(tabType)), mApplication(application), mMake(std::move(make))
    {}

    // Runs the factory anew for each panel, so a second call would bring a second widget and a new
    // start of the content. The panel is also registered with the application, which is how the
    // menu can bring the same one back after a close.
    intrusive_ptr<TabPanel> CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override
    {
        auto const panel = MakeRef<ContentPanel>(workspace, frame, GetType(), mMake());
        mApplication.RememberHidingPanel(*panel);
        return panel;
    }
    bool HidesWhenClosed() const override { return true; }

private:
    // Held by reference, since the creator is itself handed over to this application.
    workbench::Application& mApplication;
    std::function<QWidget*()> mMake;
};

/// Mesa unloads its driver as the process ends, and the leak checker would then take what the driver holds for lost.
void KeepTheOpenGLDriverLoaded()
{
    // Visits the shared objects that are loaded now, so the driver must already be there when this
    // runs.
    dl_iterate_phdr(
        [](dl_phdr_info* const info, std::size_t, void*) {
            // RTLD_NOLOAD opens nothing new and only finds the object that is already in the
            // process; RTLD_NODELETE then keeps it there until the end. The handle is dropped on
            // purpose, as nothing is to be closed.
            if (std::string_view(info->dlpi_name).ends_with("_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero continues with the next object; another value would end the walk.
            return 0;
        },
        nullptr);
}

// Tries a real context on an offscreen surface. It answers false when either the creation or
// making it current fails, and the tests then skip instead of failing.
bool CanRenderWithOpenGL()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    // Only after makeCurrent is the driver sure to be loaded, so this cannot move further up.
    KeepTheOpenGLDriverLoaded();
    return true;
}

/// The sample host with two more panels, whose Qt content starts again whenever it comes into another window: "Scene",
/// a Qt Quick scene, and "Canvas", an OpenGL view.
class QtContent : public WorkbenchTest
{
protected:
    // Writes the scene and registers the two creators. Their lambdas hold `this` and run later,
    // when a panel is first built, so the fixture must outlive the panels.
    QtContent()
    {
        QFile file(mFolder.filePath("Scene.qml"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kSceneSource) > 0);
        // The scene adds 1 to this value when it completes. Without a number to start from,
        // undefined + 1 would give NaN and no build could be counted.
        counts.insert("builds", 0);
        application->AddPanel(application->GetWindowMenu(), "Scene",
                              std::make_unique<ContentCreator>(*application, "Scene", [this] { return MakeScene(); }));
        application->AddPanel(
            application->GetWindowMenu(), "Canvas",
            std::make_unique<ContentCreator>(*application, "Canvas", [this] { return MakeCanvas(); }));
    }

    /// The panels' widgets go with the application, and use what the test holds.
    ~QtContent() override { application.reset(); }

    /// What a rearrangement inside the window must leave as it is: the scene, the OpenGL context, and the editor's
    /// caret and scroll position.
    struct Kept
    {
        int builds;
        int contexts;
        int clicks;
        int caret;
        int scroll;

        // Compares all five fields, so a change in a single one fails the step that caused it.
        bool operator==(Kept const&) const = default;
        // Lets GoogleTest print both snapshots in words when they differ.
        friend std::ostream& operator<<(std::ostream& stream, Kept const& kept)
        {
            return stream << kept.builds << " builds, " << kept.contexts << " contexts, " << kept.clicks
                          << " clicks, caret at " << kept.caret << ", scrolled to " << kept.scroll;
        }
    };

    // Takes the snapshot. The Editor must be the front tab of its group and the scene must have
    // loaded, since both are used without a check.
    Kept Now() const
    {
        auto const* const edit = kivui::qt::GetWidget(PanelOf("Editor"))->findChild<QPlainTextEdit*>();
        return {Builds(), Contexts(), Clicks(), edit->textCursor().position(), edit->verticalScrollBar()->value()};
    }

    // Gives the front panel of the group that holds the tab, which is another panel when the tab
    // is not in front. With "[Canvas Notes]" and Canvas in front, asking for "Notes" would give
    // Canvas.
    TabPanel& PanelOf(std::string const& tabType) const { return *GroupOf(tabType).GetFrontTabPanel(); }

    int Builds() const { return counts.value("builds").toInt(); }
    int Contexts() const { return canvas->contexts; }
    int Clicks() const { return scene->rootObject()->property("clicks").toInt(); }

    /// Clicks into the scene, which counts it.
    void ClickScene()
    {
        // Read before the click, so that the wait is for exactly one more: a click that the scene
        // took twice would time out here.
        int const before = Clicks();
        mouse.Click(CenterOf(PanelOf("Scene")));
        EXPECT_TRUE(WaitUntil([&] { return Clicks() == before + 1; }));
    }

    /// What the screen shows near the top left of the panel, below the scene's text.
    QColor ColorIn(std::string const& tabType, QString const& screenshot)
    {
        // The scene's text begins 12 pixels down and is 16 pixels high, so 60 pixels down is clear
        // of it. For a panel at (300, 200) the pixel read is (320, 260), which takes the
        // screenshot's coordinates to be those of the screen.
        PointT<int> const point = PanelOf(tabType).UI_GetGlobalRect().Origin() + PointT<int>(20, 60);
        return Screenshot(screenshot).pixelColor(point.x, point.y);
    }

    ManagerBase& Manager() const { return application->FindFeature<workbench::Workspaces>()->GetManager(); }

    // Switches with a real click on the bar, then waits for the manager to name the new workspace
    // before the desktop settles. A test that went on sooner could read the old arrangement.
    void SwitchTo(std::string const& name)
    {
        mouse.Click(switcher::TabOf(*switcher::FindBar(MainWindow()), name));
        EXPECT_TRUE(WaitUntil([&] { return Manager().GetCurrentWorkspace() == kivcore::utility::UTF8to16(name); }));
        SettleDesktop();
    }

    QQmlPropertyMap counts;
    // Guarded pointers, which turn null when the panels delete their widgets; the fixture does not
    // own these two.
    QPointer<QQuickWidget> scene;
    QPointer<CountingCanvas> canvas;

private:
    QWidget* MakeScene()
    {
        scene = new QQuickWidget;
        // Must come before setSource, because the scene uses `counts` as soon as it completes.
        scene->rootContext()->setContextProperty("counts", &counts);
        // The scene's root has no size of its own. Sized to the view it fills the panel, so that
        // its mouse area can take the clicks.
        scene->setResizeMode(QQuickWidget::SizeRootObjectToView);
        scene->setSource(QUrl::fromLocalFile(mFolder.filePath("Scene.qml")));
        return scene;
    }

    QWidget* MakeCanvas()
    {
        canvas = new CountingCanvas;
        return canvas;
    }

    QTemporaryDir mFolder;
};

// Takes one snapshot and holds it against the state after workspace switches, stacking,
// maximizing, moves and a close. Builds and contexts must stay the same throughout, as must the
// clicks, the caret and the scroll position.
TEST_F(QtContent, NoRearrangementInsideTheWindowStartsTheContentAgain)
{
    if (!CanRenderWithOpenGL())
        GTEST_SKIP() << "OpenGL is not to be had here.";

    Build("V([Scene Files] [Canvas Notes] [Editor])");
    MainWindow().SetStaticElement(workbench::tabtype::kToolBar, InsertionType::kTop, /*relayout=*/true);
    ASSERT_TRUE(scene && scene->status() == QQuickWidget::Ready) << "The QML modules are missing.";
    Manager().CreateUserWorkspace(u"One");
    Manager().CreateUserWorkspace(u"Two");
    // Done after both workspaces are made, so that only the current one changes: the loop below
    // expects "One" to have the built arrangement still and "Two" to have Scene below Canvas.
    Move(TabOf("Scene"), ZoneOf("Canvas", DropType::kBottom));
    // Two clicks make the count differ from the 0 that a scene built anew would show.
    ClickScene();
    ClickScene();
    EXPECT_EQ(ColorIn("Canvas", "canvas"), kCanvasColor);

    QPointer<QPlainTextEdit> const edit = kivui::qt::GetWidget(PanelOf("Editor"))->findChild<QPlainTextEdit*>();
    // Lines that wrap, whose scroll position a view that the layout passes through at another width would lose.
    QStringList lines;
    for (int line = 1; line <= 300; ++line)
        lines.append(QString("Line %1 of the text, long enough to wrap. ").arg(line).repeated(6));
    edit->setPlainText(lines.join('\n'));
    mouse.Click(RectOf("Editor").Center());
    // The click has put the caret somewhere in the text. Going to the start first makes the two
    // pages down end at a defined place.
    keyboard.Hit("ctrl+Home");
    keyboard.Hit("Page_Down");
    keyboard.Hit("Page_Down");
    // With no scrolling, or with lines that do not wrap, the comparisons below would pass without
    // proving anything.
    ASSERT_GT(edit->verticalScrollBar()->value(), 0);
    ASSERT_GT(edit->document()->findBlockByNumber(edit->textCursor().blockNumber()).layout()->lineCount(), 1);

    Kept kept = Now();
    auto const expectKept = [&](std::string const& step) {
        EXPECT_EQ(Now(), kept) << step;
        // Takes the new state as the next baseline, so that one failing step is not reported again
        // by the steps after it.
        kept = Now();
    };
    for (int round = 1; round <= 5; ++round)
    {
        for (char const* const name : {"One", "Two"})
        {
            SwitchTo(name);
            EXPECT_EQ(Arrangement(), name == std::string("One") ? "V([Scene Files] [Canvas Notes] [Editor])"
                                                                : "V([Files] H([Canvas Notes] [Scene]) [Editor])");
            // A click on the tab brings the focus to the editor without touching its caret. A
            // click into the text would move the caret and change the snapshot.
            mouse.Click(TabOf("Editor"));
            EXPECT_TRUE(edit->hasFocus()) << "after a switch to " << name;
            Screenshot(QString("switch-%1-%2").arg(round).arg(name));
            expectKept(std::string("a switch to ") + name);
        }
    }

    for (std::string const tabType : {"Scene", "Canvas"})
    {
        ChooseFromTabMenu(tabType, {"Panel Group Settings", "Stacked Panel Group"});
        EXPECT_TRUE(GroupOf(tabType).IsStacked());
        // The same menu item undoes the stacking, so the group is back as it was when the snapshot
        // is compared.
        ChooseFromTabMenu(tabType, {"Panel Group Settings", "Stacked Panel Group"});
        EXPECT_FALSE(GroupOf(tabType).IsStacked());
        expectKept("a stack and unstack of " + tabType);

        mouse.DoubleClick(TabOf(tabType));
        EXPECT_TRUE(MainWindow().GetLayoutManager()->HasMaximizedFrame());
        ChooseFromTabMenu(tabType, {"Panel Group Settings", "Restore Panel Group Size"});
        expectKept("a maximize and restore of " + tabType);
    }

    // The last switch left "Two" on show. Scene first joins Files, giving "V([Files Scene] [Canvas
    // Notes] [Editor])"; then Canvas goes below that group and leaves Notes alone.
    Move(TabOf("Scene"), ZoneOf("Files", DropType::kTabs));
    Move(TabOf("Canvas"), ZoneOf("Files", DropType::kBottom));
    EXPECT_EQ(Arrangement(), "V(H([Files Scene] [Canvas]) [Notes] [Editor])");
    expectKept("moves to other groups");

    ChooseFromTabMenu("Canvas", {"Panel Group Settings", "Close Panel Group"});
    EXPECT_EQ(Arrangement(), "V([Files Scene] [Notes] [Editor])");
    // Canvas was alone in its group, so the close removed the group as well. The creator says that
    // its panel hides, so the same widget must return and the context count must not rise.
    application->ShowPanel("Canvas");
    EXPECT_EQ(Arrangement(), "V(H([Files Scene] [Canvas]) [Notes] [Editor])");
    expectKept("a close of its group");

    // Unchanged counters alone would not show that the content still works, so the canvas must
    // still paint and the scene must still take a click.
    EXPECT_EQ(ColorIn("Canvas", "canvas-in-the-end"), kCanvasColor);
    ClickScene();
}

// Carries each panel out of the window and looks at it while the button is still held, then docks
// it again beside Notes.
TEST_F(QtContent, AMoveToAnotherWindowStartsTheContentOnceAndTheDragWindowShowsIt)
{
    if (!CanRenderWithOpenGL())
        GTEST_SKIP() << "OpenGL is not to be had here.";

    Build("V([Scene] [Canvas Notes])");
    ClickScene();
    for (auto const& [tabType, color] : {std::pair{"Scene", kSceneColor}, {"Canvas", kCanvasColor}})
    {
        SCOPED_TRACE(tabType);
        // Adding both counters lets one loop serve both panels, and it also catches a start of the
        // one that is not being moved.
        int const starts = Builds() + Contexts();
        Carry(TabOf(tabType), Outside());
        EXPECT_TRUE(WindowOf(tabType).IsInterim());
        EXPECT_EQ(ColorIn(tabType, QString("dragging-") + tabType), color);
        mouse.Release();
        EXPECT_FALSE(WindowOf(tabType).IsInterim());
        // Exactly one start for the whole way out: the drag window's content lives on in the
        // window that stays after the release.
        EXPECT_EQ(Builds() + Contexts(), starts + 1);

        Move(TabOf(tabType), ZoneOf("Notes", DropType::kTabs));
        EXPECT_EQ(ColorIn(tabType, QString("docked-again-") + tabType), color);
    }
    // Scene joins "[Canvas Notes]" at the end; then Canvas leaves and comes back last.
    EXPECT_EQ(Arrangement(), "[Notes Scene Canvas]");
    // A scene that is built anew starts from scratch: a host keeps what matters in a model outside it.
    EXPECT_EQ(Clicks(), 0);
}

} // namespace
} // namespace test
