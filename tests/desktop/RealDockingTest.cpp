/*
 * Rearranges the sample host's panels with a real pointer and keyboard and checks the result on
 * the screen. Most steps build a known arrangement, drag a tab, a grip or a bar, and compare the
 * arrangement written as text, where V sets groups side by side, H stacks them, and a bar
 * separates the windows. A carry leaves the button down, so that a test can look at the middle of
 * a drag before it releases. Where geometry matters, the position that Qt reports for the widget
 * is compared with the one that the workspace holds, and the drop overlay is checked by the pixels
 * of screenshots.
 */
#include "desktop/WorkbenchTest.h"

#include <kivworkspace/workspace/drag/DropZoneOverlayWindow.h>

#include <kivui/qt/Bridge.h>

#include <QApplication>
#include <QPlainTextEdit>

namespace {

using namespace test;

class Docking : public WorkbenchTest
{
protected:
    // The widget of the group's front panel, which is the panel asked for only while its tab is in
    // front.
    QWidget& WidgetOf(std::string const& tabType) const
    {
        return *kivui::qt::GetWidget(*GroupOf(tabType).GetFrontTabPanel());
    }

    /// Where the X server has the panel's group, as opposed to where the workspace believes it to be.
    RectT<int> RealRectOf(std::string const& tabType) const
    {
        QWidget const& widget = *kivui::qt::GetWidget(GroupOf(tabType));
        QPoint const origin = widget.mapToGlobal(QPoint());
        return {origin.x(), origin.y(), widget.width(), widget.height()};
    }

    // Compares pixels before and during a drag over the Editor's lower drop zone, one point inside
    // the zone and one beside it, and then cancels the drag. Notes is back in its first group
    // afterwards, so the caller can go on from this arrangement.
    void ExpectTranslucentOverlay(QString const& name)
    {
        Build("V([Files Notes] [Editor])");
        PointT<int> const zone = ZoneOf("Editor", DropType::kBottom);
        // 100 pixels to the left of the pointer, so that the pointer itself does not cover what is
        // measured.
        QPoint const inZone(zone.x - 100, zone.y);
        QPoint const beside(zone.x - 100, zone.y - 100);
        QImage const before = Screenshot();

        Carry(TabOf("Notes"), zone);
        QImage const during = Screenshot(name);
        // The overlay covers with 15 percent: a red of 0.2 becomes 0.2 * 0.85 + 0.15 = 0.32.
        // Inside the zone its blue is 0.6, so a blue of 0.2 becomes 0.17 + 0.09 = 0.26. The
        // tolerance of 0.02 is about 5 of 255 steps.
        EXPECT_NEAR(during.pixelColor(beside).redF(), before.pixelColor(beside).redF() * 0.85 + 0.15, 0.02);
        EXPECT_NEAR(during.pixelColor(inZone).blueF(), before.pixelColor(inZone).blueF() * 0.85 + 0.6 * 0.15, 0.02);

        // Escape must come before the release, which would otherwise dock the tab.
        keyboard.Hit("Escape");
        mouse.Release();
        EXPECT_EQ(Screenshot().pixelColor(beside), before.pixelColor(beside));
    }
};

TEST_F(Docking, ATabDocksOnEachSideIntoAGroupAtAPositionAndOnAnEdge)
{
    Build("V([Files Notes] [Sketch Editor])");
    // The cases run in this order without a rebuild: each one moves Notes from where the one
    // before has left it, so every expected arrangement also shows that the old place was closed
    // up.
    std::pair<DropType, char const*> const cases[] = {
        {DropType::kTop, "V([Files] H([Notes] [Sketch Editor]))"},
        {DropType::kLeft, "V([Files] [Notes] [Sketch Editor])"},
        {DropType::kBottom, "V([Files] H([Sketch Editor] [Notes]))"},
        {DropType::kRight, "V([Files] [Sketch Editor] [Notes])"},
        {DropType::kTabs, "V([Files] [Sketch Editor Notes])"},
    };
    for (auto const& [zone, expected] : cases)
    {
        Move(TabOf("Notes"), ZoneOf("Sketch", zone));
        EXPECT_EQ(Arrangement(), expected);
        EXPECT_EQ(FocusedTab(), "Notes");
    }

    // All that halving has left the group too narrow to show its three tabs.
    Build("V([Files] [Sketch Editor Notes])");
    // Dropped on a tab rather than on a zone, Editor takes the position of that tab and pushes
    // Files to the right.
    Carry(TabOf("Editor"), TabOf("Files"));
    Screenshot("over-a-tab");
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([Editor Files] [Sketch Notes])");

    // An edge belongs to the whole window, so Notes gets a row below both groups and not only
    // below Sketch.
    Carry(TabOf("Notes"), EdgeOf(DropType::kBottom));
    Screenshot("on-an-edge");
    mouse.Release();
    EXPECT_EQ(Arrangement(), "H(V([Editor Files] [Sketch]) [Notes])");
}

TEST_F(Docking, TabsAreReorderedLiveAndCanThenBePulledOut)
{
    Build("V([Files Notes Editor] [Sketch])");
    mouse.PressAt(TabOf("Files"));
    // Stops 8 pixels short of the middle of Notes, with the button still down. The order must have
    // changed already, before any release.
    mouse.GlideTo(TabOf("Notes") + PointT<int>(-8, 0), 4);
    Screenshot("reordering");
    EXPECT_EQ(Arrangement(), "V([Notes Files Editor] [Sketch])");
    mouse.Release();

    mouse.PressAt(TabOf("Editor"));
    mouse.GlideTo(TabOf("Notes"), 4);
    EXPECT_EQ(Arrangement(), "V([Editor Notes Files] [Sketch])");
    // The same press goes on from reordering to docking elsewhere. Only the release fixes the
    // result, so Editor must leave no trace in its first group.
    mouse.GlideTo(ZoneOf("Sketch", DropType::kTabs), 4);
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([Notes Files] [Sketch Editor])");
}

TEST_F(Docking, ATabIsTornOffDraggedBackAndDockedAgain)
{
    Build("V(H([Files] [Palette Notes]) [Sketch])");
    Carry(TabOf("Notes"), Outside());
    // A second glide after the tear-off: the new window has to follow the pointer, with the tab
    // staying under it.
    mouse.GlideTo(Outside() + PointT<int>(40, 100), 3);
    Screenshot("torn-off");
    EXPECT_TRUE(TabRectOf("Notes").Contains(Outside() + PointT<int>(40, 100)));
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V(H([Files] [Palette]) [Sketch]) | [Notes]");
    EXPECT_EQ(RealRectOf("Notes"), RectOf("Notes"));
    // The window manager activates windows in its own time, so the state is waited for and not
    // read at once.
    EXPECT_TRUE(WaitUntil([&] { return WidgetOf("Notes").isActiveWindow(); }));

    Carry(TabOf("Notes"), ZoneOf("Sketch", DropType::kTop));
    Screenshot("dragged-back");
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V(H([Files] [Palette]) H([Notes] [Sketch]))");
    EXPECT_EQ(FocusedTab(), "Notes");
    EXPECT_TRUE(WaitUntil([&] { return WidgetOf("Notes").isActiveWindow(); }));
}

// Puts a foreign window over one drop point and leaves another free. The drop on the free one
// docks, the drop on the covered one leaves a floating window.
TEST_F(Docking, ATabDoesNotDockThroughAnotherApplicationsWindow)
{
    Build("V([Files Notes] [Sketch])");
    PointT<int> const covered = ZoneOf("Sketch", DropType::kTabs);
    QProcess other;
    other.setStandardOutputFile(QProcess::nullDevice());
    // The window of 200 by 200 is centred on the drop point: for a point at (800, 500) the
    // geometry is "200x200+700+400".
    other.start("xev",
                {"-name", "Other", "-geometry", QString("200x200+%1+%2").arg(covered.x - 100).arg(covered.y - 100)});
    // The `|| true` gives a successful exit status even when wmctrl fails, so that the wait can go
    // on asking.
    ASSERT_TRUE(WaitUntil([] { return RunTool("sh", {"-c", "wmctrl -l || true"}).contains("Other"); }));
    // Keeps the foreign window on top when the workbench is clicked and raised.
    RunTool("wmctrl", {"-r", "Other", "-b", "add,above"});

    Move(TabOf("Notes"), ZoneOf("Sketch", DropType::kTop));
    EXPECT_EQ(Arrangement(), "V([Files] H([Notes] [Sketch]))");
    Move(TabOf("Notes"), covered);
    EXPECT_EQ(Arrangement(), "V([Files] [Sketch]) | [Notes]");

    // The process must have ended before `other` is destroyed at the end of the test.
    other.kill();
    other.waitForFinished();
}

TEST_F(Docking, ATornOffWindowIsMovedByItsCaption)
{
    Build("V(H([Files] [Palette Notes]) [Sketch])");
    Move(TabOf("Notes"), Outside());
    RectT<int> const before = RealRectOf("Notes");
    // Ten pixels above the panel's group, in the frame that the window manager draws and Qt's
    // widgets do not cover.
    PointT<int> const caption(before.Center().x, before.y - 10);

    mouse.Drag(caption, caption + PointT<int>(0, 120));
    // Half of the 120 pixels is enough to tell that the window was moved, and the exact comparison
    // follows once it has. It checks that the workspace has heard of a move that it did not make
    // itself.
    EXPECT_TRUE(WaitUntil([&] { return RectOf("Notes").y > before.y + 60; }));
    EXPECT_EQ(RealRectOf("Notes"), RectOf("Notes"));
}

TEST_F(Docking, AWholeGroupFloatsTakesATabAndDocksAgain)
{
    Build("V(H([Files] [Palette Brush]) [Sketch Notes])");
    // The grip carries the group with both its tabs, where a tab would carry only itself.
    Move(GripOf("Palette"), Outside());
    EXPECT_EQ(Arrangement(), "V([Files] [Sketch Notes]) | [Palette Brush]");

    Carry(TabOf("Notes"), ZoneOf("Palette", DropType::kTabs));
    Screenshot("onto-a-floating-window");
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([Files] [Sketch]) | [Palette Brush Notes]");

    Move(GripOf("Palette"), ZoneOf("Files", DropType::kBottom));
    EXPECT_EQ(Arrangement(), "V(H([Files] [Palette Brush Notes]) [Sketch])");
}

TEST_F(Docking, CtrlKeepsATabFromDockingAndEscapeCancels)
{
    Build("V([Files Notes Brush] [Sketch])");
    Carry(TabOf("Notes"), ZoneOf("Sketch", DropType::kTabs));
    // The overlay must be gone while the button is still down, and the release after it must
    // change nothing.
    keyboard.Hit("Escape");
    EXPECT_EQ(MainWindow().GetDropZoneOverlay(), nullptr);
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([Files Notes Brush] [Sketch])");

    Carry(TabOf("Notes"), ZoneOf("Sketch", DropType::kTabs));
    // Pressed over a zone in which the tab would dock, Ctrl floats it at once. Letting go of the
    // key brings the overlay back within the same drag.
    keyboard.Press("ctrl");
    EXPECT_EQ(Arrangement(), "V([Files Brush] [Sketch]) | [Notes]");
    EXPECT_EQ(MainWindow().GetDropZoneOverlay(), nullptr);
    keyboard.Release("ctrl");
    EXPECT_NE(MainWindow().GetDropZoneOverlay(), nullptr);
    keyboard.Press("ctrl");
    // The button goes up while Ctrl is still down. In the other order the tab would dock into
    // Sketch.
    mouse.Release();
    keyboard.Release("ctrl");
    EXPECT_EQ(Arrangement(), "V([Files Brush] [Sketch]) | [Notes]");

    // Escape must get through while a drag window is up.
    Carry(TabOf("Brush"), Outside());
    keyboard.Hit("Escape");
    // Here Escape ends the drag with the tab already in a window of its own, and that window
    // stays. Gliding over Files afterwards must not dock it, although the button is still down.
    EXPECT_FALSE(WindowOf("Brush").IsInterim());
    mouse.GlideTo(ZoneOf("Files", DropType::kTabs), 2);
    mouse.Release();
    EXPECT_EQ(Arrangement(), "V([Files] [Sketch]) | [Notes] | [Brush]");
}

TEST_F(Docking, BarsAndCrossingsAreDraggedAndSnap)
{
    Build("V([Palette] H([Files] [Notes]))");
    // The top left corner of Notes lies where the upright bar meets the level one, so a single
    // drag moves both: 120 to the right and 90 up.
    PointT<int> const crossing = RectOf("Notes").Origin();
    mouse.Drag(crossing, crossing + PointT<int>(120, -90));
    EXPECT_EQ(RealRectOf("Notes").Origin(), crossing + PointT<int>(120, -90));

    std::vector<PointT<int>> snapSizes;
    GroupOf("Palette").GetSnapSizes(snapSizes);
    int const snapWidth = snapSizes.front().x;
    // Aims 12 pixels beyond the snap width. With a snap width of 200, the first drag must end at
    // 200, and the one with Shift held, to the same point, at 212.
    PointT<int> const nearby(RectOf("Palette").x + snapWidth + 12, BarBetween("Palette", "Files").y);
    mouse.Drag(BarBetween("Palette", "Files"), nearby);
    EXPECT_EQ(RealRectOf("Palette").width, snapWidth);

    keyboard.Press("shift");
    mouse.Drag(BarBetween("Palette", "Files"), nearby);
    keyboard.Release("shift");
    EXPECT_EQ(RealRectOf("Palette").width, snapWidth + 12);
}

TEST_F(Docking, TypedTextAndItsUndoHistorySurviveEveryRearrangement)
{
    Build("V([Files] H([Sketch] [Editor Notes]))");
    // A guarded pointer to the very widget: if a rearrangement built a new editor, the comparison
    // further down would fail.
    QPointer<QPlainTextEdit> const edit = WidgetOf("Editor").findChild<QPlainTextEdit*>();
    QString const original = edit->toPlainText();
    mouse.Click(ZoneOf("Editor", DropType::kTabs));
    keyboard.Hit("ctrl+End");
    keyboard.Type("docked");

    RectT<int> const before = RectOf("Editor");
    mouse.DoubleClick(TabOf("Editor"));
    // Maximized, the group covers the whole area of the main window, and the menu must then bring
    // back the exact rectangle from before.
    EXPECT_EQ(RealRectOf("Editor"), MainWindow().UI_GetGlobalRect());
    ChooseFromTabMenu("Editor", {"Panel Group Settings", "Restore Panel Group Size"});
    EXPECT_EQ(RealRectOf("Editor"), before);

    Move(TabOf("Editor"), ZoneOf("Files", DropType::kBottom));
    ChooseFromTabMenu("Editor", {"Undock Panel"});
    EXPECT_EQ(Arrangement(), "V([Files] H([Sketch] [Notes])) | [Editor]");
    // Keys typed before the focus has arrived would go elsewhere.
    EXPECT_TRUE(WaitUntil([&] { return edit->hasFocus(); }));
    keyboard.Type(" floating");

    Move(TabOf("Editor"), ZoneOf("Sketch", DropType::kTabs));
    ChooseFromTabMenu("Editor", {"Close Panel"});
    EXPECT_EQ(Arrangement(), "V([Files] H([Sketch] [Notes]))");
    // Reopens the closed panel, which comes back into the group with Sketch. The text typed next,
    // without a click, shows that it has the focus too.
    keyboard.Hit("ctrl+2");
    EXPECT_EQ(Arrangement(), "V([Files] H([Sketch Editor] [Notes]))");

    ASSERT_EQ(WidgetOf("Editor").findChild<QPlainTextEdit*>(), edit);
    keyboard.Type(" again");
    EXPECT_EQ(edit->toPlainText(), original + "docked floating again");
    // The number of steps is read once before the loop, since each undo lowers it. Had a move
    // cleared the history, too few steps would be left to reach the original text.
    for (int steps = edit->document()->availableUndoSteps(); steps > 0; --steps)
        keyboard.Hit("ctrl+z");
    EXPECT_EQ(edit->toPlainText(), original);
}

TEST_F(Docking, TheOverlayIsTranslucentWithoutACompositor)
{
    ExpectTranslucentOverlay("overlay");
}

TEST_F(Docking, TheOverlayIsTranslucentUnderACompositor)
{
    QProcess compositor;
    compositor.start("xcompmgr", {});
    // This proves only that the process runs, not that it composes the windows; the check of the
    // drag window below proves that.
    ASSERT_TRUE(compositor.waitForStarted());
    ExpectTranslucentOverlay("overlay-composited");

    // A drag window lets its target show through, which also proves that the compositor was at work.
    PointT<int> const zone = ZoneOf("Editor", DropType::kTabs);
    Carry(TabOf("Notes"), Outside());
    QImage const overDesktop = Screenshot();
    mouse.GlideTo(zone, 3);
    QImage const overTarget = Screenshot("drag-window-composited");
    mouse.Release();
    // Both pixels have the same distance from the pointer and so lie at the same spot of the drag
    // window. An opaque window would show the same colour over the desktop and over the target.
    EXPECT_NE(overDesktop.pixelColor(Outside().x + 100, Outside().y + 250),
              overTarget.pixelColor(zone.x + 100, zone.y + 250));

    compositor.terminate();
    compositor.waitForFinished();
}

} // namespace
