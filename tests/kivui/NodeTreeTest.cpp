/*
 * Checks the lifetime, geometry, drawing and timing of nodes that live in Qt windows. The
 * ownership tests destroy windows, hosts and owners at awkward moments and use weak pointers to
 * see what survives; others send exceptions from handlers to the error reporting. The geometry
 * tests compare rectangles in local, global and scaled coordinates, and the drawing tests read
 * single pixels from a rendered picture. Timers and delayed jobs run on a clock that the test
 * advances itself.
 */
#include "kivui/NodeFixture.h"

#include <kivcore/config/Error.h>
#include <kivcore/threads/AsyncExecutor.h>
#include <kivui/ui/Casts.h>
#include <kivui/ui/UI_Dialog.h>
#include <kivui/ui/qt/Conversions.h>
#include <quelm/Quelm.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

namespace test {
namespace {

using qt::FromQRect;
using testing::ElementsAre;
using NodeOwnership = NodeTest;
using NodeGeometry = NodeTest;
using NodeDrawing = NodeTest;
using NodeTime = NodeTest;

struct Swatch : UI_SubView
{
    quelm::ColorRGBA color{1, 0, 0, 1};
    // Mutable because drawing is const and still has to be counted.
    mutable int paints = 0;

    void UI_Draw(quelm::Quelm* drawing) const override
    {
        ++paints;
        // Fills far more than the view's own area, so a missing clip would show as red outside it.
        drawing->FillRect({-100, -100, 1000, 1000}, color);
    }
};

struct SwatchWindow : OS_Window
{
    void UI_Draw(quelm::Quelm* drawing) const override { drawing->FillRect(UI_GetLocalRectF(), {1, 1, 1, 1}); }
};

TEST_F(NodeOwnership, AHostWidgetOutlivesEveryWindowThatItWasIn)
{
    auto floating = Float({1000, 100, 300, 200});
    auto const panel = Add<ProbeWindow>(*floating, {0, 0, 200, 100});
    // Turns null as soon as Qt deletes the widget, which makes its end visible to the test.
    QPointer<QLineEdit> const edit = new QLineEdit("kept");
    qt::SetContentWidget(*panel, edit);

    // The panel survives through its own reference, and with it the widget, hidden until the panel
    // joins another window.
    floating = nullptr;
    Settle();
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->isVisible());

    root->ChildPushBack(panel);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->window(), host.get());

    // Qt deletes the children of a destroyed widget, so the field must have been taken out of the
    // host in time.
    host.reset();
    Settle();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), "kept");

    // Deleting the panel's content finally destroys the widget; the events that follow may be
    // needed to complete it.
    panel->DeleteChildren();
    Settle();
    EXPECT_FALSE(edit);
}

TEST_F(NodeOwnership, AHandlerMayDestroyItsOwnWindow)
{
    auto floating = Float({1000, 100, 300, 200});
    // A plain pointer, so that the test does not keep the view alive itself.
    ProbeView* const view = Add<ProbeView>(*floating, {0, 0, 100, 100}).get();
    WeakRef<UI_Node> const weak(view);
    view->onMouse = [&, view](MouseEvent const& event) {
        if (event.IsPress())
            floating = nullptr;
        // Still writes to the view after its window has been dropped, so the view must last until
        // the handler returns. The rest of the drag then arrives with the view gone.
        view->log.push_back("still here");
        return true;
    };

    mouse.Drag(CenterOf(*view), {1100, 200});
    EXPECT_FALSE(weak);
}

TEST_F(NodeOwnership, AnExceptionFromAHandlerIsReportedAndTheApplicationGoesOn)
{
    std::vector<std::string> errors;
    UI_NodeManager::Get().SetErrorHandler([&](std::string const& message) { errors.push_back(message); });
    auto const view = Add<ProbeView>(*root, {0, 0, 100, 100});
    view->onMouse = [&](MouseEvent const& event) {
        // The view is no OS_Window, so the cast throws at each press. The release returns false
        // before reaching the cast, which makes one error per click, and the second click proves
        // that input still works.
        return event.IsPress() && CheckedDynamicCast<OS_Window>(view.get());
    };

    mouse.Click(CenterOf(*view));
    mouse.Click(CenterOf(*view));
    EXPECT_THAT(errors, ElementsAre("Invalid type conversion.", "Invalid type conversion."));
}

TEST_F(NodeOwnership, ByDefaultErrorsAreShownLaterAndOneAtATimeOverTheActiveWindow)
{
    // An empty handler brings back the default way of reporting.
    UI_NodeManager::Get().SetErrorHandler({});
    auto const floating = Float({1000, 100, 600, 400});
    floating->UI_Activate();

    for (char const* const first : {"<b>One</b>", "Two"})
    {
        // The second error comes while the first waits to be shown and gets no box of its own. The
        // next round of the outer loop checks that later errors are shown again.
        for (char const* const message : {first, "Meanwhile"})
            CallReportingErrors([message] { throw std::runtime_error(message); });
        // The box must not open inside the failing call, only once the event loop runs.
        EXPECT_FALSE(QApplication::activeModalWidget());
        Settle();

        QWidget const* const box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->findChild<QLabel*>()->text(), first);
        EXPECT_TRUE(floating->UI_GetGlobalRect().Contains(FromQRect(box->geometry()).Center()));
        keyboard.Hit(Qt::Key_Return);
        Settle();
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

TEST_F(NodeOwnership, ADialogCanStillBeAnsweredWhenItsOwnerHasGone)
{
    auto floating = Float({1000, 100, 300, 200});
    auto const dialog = MakeRef<UI_Dialog>(nullptr, u"Edit", PointT<float>(), PointT<float>(200, 100), floating.get());
    // Runs inside the dialog's modal loop. The owner is destroyed there, and the dialog has to
    // stay visible and still be able to return acceptance.
    QTimer::singleShot(0, host.get(), [&] {
        floating = nullptr;
        Settle();
        EXPECT_TRUE(qt::GetWidget(*dialog)->isVisible());
        dialog->DefaultCloseOk();
    });
    EXPECT_TRUE(dialog->RunModal());
}

TEST_F(NodeOwnership, CheckedCastsRaiseForAMissingOrForeignNode)
{
    auto const view = Add<ProbeView>(*root, {});
    EXPECT_EQ(GetChild<ProbeView>(*root, 0), view);
    EXPECT_EQ(GetAncestor<ProbeWindow>(*view), root);
    EXPECT_EQ(GetChild<OS_Window>(*root, 0, /*noThrow=*/true), nullptr);
    EXPECT_THROW(GetChild<ProbeView>(*root, 1), kivcore::config::kiv_exception);
    // The view is a ProbeView itself, so this throws only because the search starts at its parent.
    EXPECT_THROW(GetAncestor<ProbeView>(*view), kivcore::config::kiv_exception);
}

TEST_F(NodeGeometry, AHiddenMainWindowTakesItsRectangleInsideTheCall)
{
    QMainWindow hidden;
    hidden.menuBar()->addMenu("File");
    auto const window = MakeRef<OS_Window>();
    window->UI_AttachWindow(qt::ToPlatformWindow(hidden));
    // Declared before the connection is made, since it has to last as long as the window may
    // notify it.
    kivcore::utility::SlotList<void(RectT<float> const&)> slot;
    RectT<float> told;
    window->UI_InstallSizeChangedNotifyFunction(ConnectSlot(slot, [&](RectT<float> const& rect) { told = rect; }));

    window->UI_SetGlobalStructureRect({200, 150, 700, 500});
    EXPECT_EQ(window->UI_GetGlobalStructureRect(), RectT<int>(200, 150, 700, 500));
    // Told during the call, without any event being processed, and with the local rectangle, not
    // the outer frame that was set.
    EXPECT_EQ(told, window->UI_GetLocalRectF());
    EXPECT_GT(window->UI_GetMenuBarHeight(), 0);

    RectT<int> const beforeShowing = window->UI_GetGlobalRect();
    hidden.show();
    Settle();
    // The frame and the menu bar were already allowed for while the window was hidden, so showing
    // it must not shift the client area.
    EXPECT_EQ(window->UI_GetGlobalRect(), beforeShowing);
    EXPECT_EQ(FromQRect(hidden.frameGeometry()), RectT<int>(200, 150, 700, 500));
}

TEST_F(NodeGeometry, TheNormalRectangleIsKeptWhileMaximized)
{
    root->UI_SetPlacement({ShowState::kMaximized, {50, 60, 700, 500}});
    Settle();
    EXPECT_GT(root->UI_GetLocalRect().width, 2000);

    // The placement must keep the maximized state and the normal rectangle even when the host is
    // not visible.
    host->hide();
    EXPECT_EQ(root->UI_GetPlacement().state, ShowState::kMaximized);
    EXPECT_EQ(root->UI_GetPlacement().normalRect, RectT<int>(50, 60, 700, 500));
}

TEST_F(NodeGeometry, AWindowOffEveryMonitorIsPulledOntoTheNearest)
{
    // The nearest place for a width of 300 is 3540, which puts the right edge at 3840; the height
    // needs no change.
    EXPECT_EQ(Float({9000, 200, 300, 200})->UI_GetGlobalStructureRect(), RectT<int>(3540, 200, 300, 200));
    EXPECT_EQ(Float({-900, -900, 300, 200})->UI_GetGlobalStructureRect(), RectT<int>(0, 0, 300, 200));
    // Two thirds of this window are still on the monitor, so it stays where it was put.
    EXPECT_EQ(Float({-100, 200, 300, 200})->UI_GetGlobalStructureRect(), RectT<int>(-100, 200, 300, 200));
}

TEST_F(NodeGeometry, TheWindowUnderAPointIsTheFrontmostThatIsNeitherDraggedNorAnOverlay)
{
    auto const back = Float({300, 300, 300, 200});
    auto const front = Float({350, 350, 300, 200});
    auto const overlay = Float({100, 100, 800, 600}, WindowStyle::kOverlay);
    // Lies inside all four windows: the root, both tool windows and the overlay, which is passed
    // over throughout.
    PointT<int> const point(400, 400);

    root->UI_Activate();
    // Activating the root does not lift it above the windows that it owns.
    EXPECT_EQ(OS_Window::UI_GetWindowFromPoint(point), front);
    back->UI_Activate();
    EXPECT_EQ(OS_Window::UI_GetWindowFromPoint(point), back);
    // This notice takes the back window out of the search although it is still visible. With the
    // front one hidden as well, the root is what remains.
    back->UI_DispatchNodeChange(NodeChange::kBecameInterim);
    front->UI_Show(false);
    EXPECT_EQ(OS_Window::UI_GetWindowFromPoint(point), root);
    EXPECT_EQ(OS_Window::UI_GetWindowFromPoint({2000, 1200}), nullptr);
}

TEST_F(NodeGeometry, TheUIScaleReachesViewsAndTheirWidgetsButNotWindows)
{
    auto const panel = Add<ProbeWindow>(*root, {10, 10, 400, 400});
    auto const view = Add<ProbeView>(*panel, {11, 10, 101, 20});
    auto* const edit = new QLineEdit;
    qt::SetContentWidget(*view, edit);
    PointT<float> pressed;
    auto const button = Add<ProbeView>(*panel, {100, 100, 20, 20});
    button->onMouse = [&](MouseEvent const& event) { return pressed = event.GetPosition(), true; };

    UI_NodeManager::Get().SetScaleFactor(1.5F);
    EXPECT_EQ(panel->UI_GetGlobalRect(), RectT<int>(110, 110, 400, 400));
    // The edges are rounded, not the size: the left edge is 11 * 1.5 = 16.5, rounded to 17, and
    // the right edge is 112 * 1.5 = 168, so the width is 151. Scaling the width alone would give
    // 151.5.
    EXPECT_EQ(FromQRect(edit->geometry()), RectT<int>(17, 15, 151, 30));
    // The button now starts at 150 within the panel, so the click is 3 and 6 pixels into it, which
    // is (2, 4) in unscaled units.
    mouse.Click({110 + 153, 110 + 156});
    EXPECT_NEAR(pressed.x, 2, 0.01);
    EXPECT_NEAR(pressed.y, 4, 0.01);
}

TEST_F(NodeDrawing, UpdateNowPaintsWhatIsInvalidAndRunsNothingElse)
{
    auto const swatch = Add<Swatch>(*root, {10, 10, 20, 20});
    Settle();
    bool loopRan = false;
    // Would fire as soon as any events were processed, so it reveals an update that runs the loop.
    QTimer::singleShot(0, host.get(), [&] { loopRan = true; });

    swatch->paints = 0;
    root->UI_UpdateNow();
    // Nothing was invalid after settling, so nothing is painted until the resize below.
    EXPECT_EQ(swatch->paints, 0);
    swatch->UI_SetLocalRect({10, 10, 30, 30});
    root->UI_UpdateNow();
    EXPECT_EQ(swatch->paints, 1);
    EXPECT_FALSE(loopRan);
    Settle();

    QImage const picture = Picture(*root);
    // The swatch starts at 10 and is 30 wide, so 39 is its last pixel and 40 is already outside.
    EXPECT_EQ(picture.pixelColor(39, 39), QColor(Qt::red));
    EXPECT_NE(picture.pixelColor(40, 39), QColor(Qt::red));
}

TEST_F(NodeDrawing, ShowingOrResizingAViewCallsItsInvalidateHook)
{
    struct View : OS_ScaledView
    {
        bool invalidated = false;
        void UI_Invalidate(RectT<int> const*) override { invalidated = true; }
    };
    auto const view = Add<View>(*root, {0, 0, 50, 50});
    view->UI_Show(false);

    view->invalidated = false;
    view->UI_Show(true);
    // Reads and resets the flag, so that the resize has to set it anew.
    EXPECT_TRUE(std::exchange(view->invalidated, false));
    view->UI_SetLocalRect({0, 0, 60, 50});
    EXPECT_TRUE(view->invalidated);
}

TEST_F(NodeDrawing, AnOverlayIsBlendedOverWhatItCovers)
{
    Add<Swatch>(*Add<ProbeWindow>(*root, {0, 0, 200, 200}), {0, 0, 200, 200});
    auto const overlay = MakeRef<SwatchWindow>();
    // The overlay is a window of its own, so the area within the root is converted to global
    // coordinates.
    overlay->UI_CreateWindow({}, root.get(), root->UI_LocalToGlobal(RectT<int>(50, 50, 100, 100)),
                             WindowStyle::kOverlay);
    overlay->UI_SetOpacity(0.5F);
    overlay->UI_Show(true);

    QImage const picture = Picture(*root);
    EXPECT_EQ(picture.pixelColor(49, 49), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(50, 50).red(), 255);
    // Half white over red leaves red at 255 and lifts green from 0 to about 128; the tolerance of
    // 2 allows for rounding.
    EXPECT_NEAR(picture.pixelColor(50, 50).green(), 128, 2);
}

TEST_F(NodeTime, TimersAndDelayedJobsFollowTheClock)
{
    struct Ticker : UI_SubView
    {
        int ticks = 0;
        // Answers false at the third tick, which ends the timer.
        bool UI_DoTimerNotify(int) override { return ++ticks < 3; }
    };
    auto const ticker = Add<Ticker>(*root, {});
    ticker->UI_InstallTimer(0.1, UI_NodeManager::Get().GetUniqueTimerID());
    bool jobRan = false;
    kivcore::threads::GetRegisteredMainThread()->Execute([&] { jobRan = true; }, std::chrono::milliseconds(250));

    // Time for two ticks of 0.1 seconds, but 50 milliseconds short of the job.
    AdvanceClock(0.2);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_FALSE(jobRan);
    AdvanceClock(5);
    // The five further seconds would allow many more ticks, so 3 shows that the timer really
    // stopped.
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_TRUE(jobRan);
}

} // namespace
} // namespace test
