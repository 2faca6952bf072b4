/*
 * Checks where keyboard, mouse, pen and touch input goes when nodes and Qt widgets share a window.
 * The focus tests place two line edits side by side, each inside a recording window, and compare
 * the typed text with the logs of the panels and the root. The capture tests press on a view whose
 * handler records every action and may start a capture from within the press. What the view and
 * the root then receive shows who owned the input at each step.
 */
#include "kivui/NodeFixture.h"

#include <kivui/ui/Captures.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <qpa/qwindowsysteminterface.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Action = PointerEvent::Action;

class NodeFocus : public NodeTest
{
protected:
    // The node holds the line edit as its content widget, so the plain pointer is good only while
    // the node keeps it.
    struct Panel
    {
        intrusive_ptr<ProbeWindow> node;
        QLineEdit* edit;
    };

    static Panel AddPanel(UI_Node& parent, RectT<int> const& rect)
    {
        Panel panel{Add<ProbeWindow>(parent, rect), new QLineEdit};
        panel.node->wantsFocus = true;
        qt::SetContentWidget(*panel.node, panel.edit);
        return panel;
    }

    Panel left = AddPanel(*root, {0, 0, 200, 50});
    Panel right = AddPanel(*root, {200, 0, 200, 50});
};

TEST_F(NodeFocus, AClickIntoAHostWidgetFocusesItsPanelAndTypingGoesThere)
{
    mouse.Click(CenterOf(*right.node));
    keyboard.Type("r");
    EXPECT_TRUE(right.node->UI_HasKeyboardFocus());
    EXPECT_TRUE(root->UI_HasKeyboardFocus());

    left.node->UI_GainKeyboardFocus();
    keyboard.Type("l");
    // Neither the field nor the panel uses Escape up, so it appears in the log of the left panel
    // and again in that of the root.
    keyboard.Hit(Qt::Key_Escape);
    EXPECT_EQ(left.edit->text() + right.edit->text(), "lr");
    EXPECT_THAT(left.node->log, ElementsAre("focus", "escape"));
    EXPECT_THAT(right.node->log, ElementsAre("focus", "blur"));
    // Just one "focus": moving between two panels inside the root changes nothing for the root
    // itself.
    EXPECT_THAT(root->log, ElementsAre("focus", "escape"));
}

TEST_F(NodeFocus, HidingOrMovingAViewDoesNotMoveTheFocus)
{
    left.node->UI_GainKeyboardFocus();
    left.node->UI_Show(false);
    // Keys typed at a hidden view are dropped; they must not reach the other panel, nor turn up in
    // this one later.
    keyboard.Type("lost");
    EXPECT_TRUE(left.node->UI_HasKeyboardFocus());
    EXPECT_EQ(right.edit->text(), "");

    left.node->UI_Show(true);
    // Adding the node to another parent takes it out of the root, and the focus has to survive
    // that move as well.
    Add<ProbeWindow>(*root, {0, 100, 300, 300})->ChildPushBack(left.node);
    keyboard.Type("here");
    EXPECT_EQ(left.edit->text(), "here");
    EXPECT_THAT(right.node->log, IsEmpty());
}

TEST_F(NodeFocus, GroupedChangesAreAnnouncedOnceAtTheEnd)
{
    {
        // Holds back announcements until it is destroyed. The left panel gains and loses the focus
        // in between and so hears nothing, while the right one hears of the final state once.
        UI_NodeManager::GroupingFocusChanges const grouping;
        left.node->UI_GainKeyboardFocus();
        right.node->UI_GainKeyboardFocus();
        EXPECT_THAT(right.node->log, IsEmpty());
    }
    EXPECT_THAT(left.node->log, IsEmpty());
    EXPECT_THAT(right.node->log, ElementsAre("focus"));
}

TEST_F(NodeFocus, ClearingThePreviousFocusRetellsTheAncestorsAndStillTellsTheLoser)
{
    left.node->UI_GainKeyboardFocus();
    // Makes the next gain count as new for the ancestors, so the root logs "focus" twice although
    // the focus never left it. The left panel is still told of its loss.
    UI_Node::UI_ClearPreviousKeyboardFocus();
    right.node->UI_GainKeyboardFocus();
    EXPECT_THAT(left.node->log, ElementsAre("focus", "blur"));
    EXPECT_THAT(root->log, ElementsAre("focus", "focus"));
}

TEST_F(NodeFocus, ALateActivationLeavesTheFocusButTheUsersOwnMovesIt)
{
    // Starts at x 1000, to the right of the host, which ends at 900.
    auto const floating = Float({1000, 100, 300, 200});
    Panel const other = AddPanel(*floating, {0, 0, 200, 50});
    floating->UI_Activate();
    other.node->UI_GainKeyboardFocus();
    root->UI_Activate();
    left.node->UI_GainKeyboardFocus();

    // Arrives with no time on the clock since the program moved the focus itself, so it is taken
    // for a late echo: the focus stays and the host becomes the active window again.
    other.edit->activateWindow();
    Settle();
    EXPECT_TRUE(left.node->UI_HasKeyboardFocus());
    EXPECT_TRUE(host->isActiveWindow());

    // The same activation one second later counts as the user's own and takes the focus along.
    AdvanceClock(1);
    other.edit->activateWindow();
    Settle();
    EXPECT_TRUE(other.node->UI_HasKeyboardFocus());
    EXPECT_TRUE(floating->UI_IsActive());
}

class NodeCapture : public NodeTest
{
protected:
    NodeCapture()
    {
        // Answers true for every event, so the view handles them all. The press is recorded before
        // onPress runs, which puts kPress ahead of anything the hook causes.
        view->onMouse = [this](MouseEvent const& event) {
            actions.push_back(event.GetAction());
            if (event.IsPress() && onPress)
                onPress(event);
            return true;
        };
    }

    void Press()
    {
        mouse.MoveTo(CenterOf(*view));
        // Forgets the move onto the view, so that the recorded actions begin with the press.
        actions.clear();
        mouse.Press();
    }

    intrusive_ptr<ProbeView> view = Add<ProbeView>(*root, {0, 0, 100, 100});
    std::vector<Action> actions;
    std::function<void(MouseEvent const&)> onPress;
};

TEST_F(NodeCapture, ThePressedViewFollowsThePointerOutsideItself)
{
    Press();
    EXPECT_TRUE(view->UI_IsMouseOver());
    // Lies outside the host, which ends at (900, 700), yet the view that was pressed still gets
    // the move and the release.
    mouse.MoveTo({1500, 900});
    EXPECT_FALSE(view->UI_IsMouseOver());
    mouse.Release();
    EXPECT_THAT(actions, ElementsAre(Action::kPress, Action::kMove, Action::kRelease));
}

TEST_F(NodeCapture, TheMouseCaptureTakesPointerAndKeysFromEveryView)
{
    // The capture starts inside the view's own press handler. The view is told kCancel and then
    // nothing more, while the root gets the move, Escape and the release.
    onPress = [&](auto&) { root->UI_CaptureMouse(); };
    Press();
    mouse.MoveTo({160, 150});
    keyboard.Press(Qt::Key_Control);
    EXPECT_TRUE(utility::GetCurrentModKeys().Test(ModKey::kNoDock));
    keyboard.Release(Qt::Key_Control);
    EXPECT_FALSE(utility::GetCurrentModKeys().Any());
    keyboard.Hit(Qt::Key_Escape);
    mouse.Release();
    // A deliberate release is not a loss, so "lost" does not appear in the log.
    root->UI_ReleaseMouse();

    EXPECT_THAT(root->log, ElementsAre("move (160, 150)", "escape", "up"));
    EXPECT_THAT(actions, ElementsAre(Action::kPress, Action::kCancel));
}

TEST_F(NodeCapture, TheLossOfTheCaptureIsReported)
{
    QMenu menu;
    menu.addAction("Item");
    QDialog dialog;
    dialog.setModal(true);
    QLabel grabber(host.get());
    grabber.show();

    // Each case pairs an interruption with the step that undoes it: a popup menu, a modal dialog,
    // another widget's mouse grab, and the application becoming inactive.
    std::pair<std::function<void()>, std::function<void()>> const cases[] = {
        {[&] {
             menu.popup({500, 500});
         },
         [&] { menu.close(); }},
        {[&] { dialog.show(); }, [&] { dialog.hide(); }},
        {[&] {
             // The move follows the grab and must not be logged; the root hears only of the loss.
             grabber.grabMouse(), mouse.MoveTo({300, 300});
         },
         [&] { grabber.releaseMouse(); }},
        {[] { QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive); },
         [] { QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive); }}};

    onPress = [&](auto&) { root->UI_CaptureMouse(); };
    for (auto const& [interrupt, tidy] : cases)
    {
        Press();
        interrupt();
        Settle();
        EXPECT_THAT(root->TakeLog(), ElementsAre("lost"));
        EXPECT_FALSE(root->UI_HasMouseCapture());
        // Clears the way for the next press. Anything logged from here on would show up in the
        // next case, as TakeLog has already run.
        tidy();
        mouse.Release();
    }
}

TEST_F(NodeCapture, AnInputCaptureIsCancelledByEscapeButNotByHandingOver)
{
    // Keeps the way it ended in a string, since cancelling and handing over both arrive through
    // End.
    struct Capture : InputCapture
    {
        using InputCapture::InputCapture;
        std::string outcome;
        void End() override { outcome = HasBeenCancelled() ? "cancelled" : "ended"; }
    };
    intrusive_ptr<Capture> capture;
    onPress = [&](MouseEvent const& event) {
        capture = MakeRef<Capture>(view.get(), event);
        UI_NodeManager::Get().BeginInputCapture(capture);
    };

    Press();
    keyboard.Hit(Qt::Key_Escape);
    EXPECT_EQ(capture->outcome, "cancelled");
    mouse.Release();

    Press();
    // Hands the pointer to the root, which ends the second input capture without cancelling it.
    root->UI_CaptureMouse();
    mouse.Release();
    root->UI_ReleaseMouse();
    EXPECT_EQ(capture->outcome, "ended");
    // Only the release after the handover is here: the input capture used up the Escape, and the
    // first release came while the root had no capture.
    EXPECT_THAT(root->log, ElementsAre("up"));
    // No kCancel this time, as the input capture had already taken the pointer from the view.
    EXPECT_THAT(actions, ElementsAre(Action::kPress));
}

TEST_F(NodeCapture, PensFingersAndDoubleClicksAreToldApart)
{
    std::vector<std::string> presses;
    onPress = [&](MouseEvent const& event) {
        // The device is asked first, so the click count is written only for a real mouse. Its
        // double click brings two presses, with counts 1 and 2, and the pen and finger clicks
        // before it on the same spot do not add to them.
        presses.push_back(event.IsMouseFromPen()     ? "pen"
                          : event.IsMouseFromTouch() ? "touch"
                                                     : std::to_string(event.GetClickCount()));
    };
    pen.Click(CenterOf(*view));
    finger.Click(CenterOf(*view));
    mouse.DoubleClick(CenterOf(*view));
    EXPECT_THAT(presses, ElementsAre("pen", "touch", "1", "2"));
}

TEST_F(NodeCapture, WhatAHostWidgetTurnsDownReachesTheNodesAroundIt)
{
    struct Scroller : OS_ViewContainer
    {
        float scrolled = 0;
        int ended = 0;

        bool UI_DoPointerEvent(UI_Node*, PointerEvent const& event) override
        {
            scrolled += event.GetScrollAmount().y;
            ended += event.IsAction(Action::kGestureEnd);
            // Claims only events that scroll; the end of a gesture is counted but reported as
            // unhandled.
            return event.GetScrollAmount().y != 0;
        }
    };
    auto const scroller = Add<Scroller>(*root, {200, 0, 300, 300});
    qt::SetContentWidget(*scroller, new QLabel("Text"));
    PointT<int> const middle = CenterOf(*scroller);

    mouse.Wheel(middle, -1);
    // Only the direction is checked, since the distance of a wheel step is not fixed here. The
    // exchange resets the sum for the drag.
    EXPECT_LT(std::exchange(scroller->scrolled, 0), 0);
    finger.Drag(middle, middle + PointT<int>(0, 40));
    // The parts of the drag add up to exactly the 40 pixels that the finger moved down, followed
    // by a single end.
    EXPECT_EQ(scroller->scrolled, 40);
    EXPECT_EQ(scroller->ended, 1);
}

} // namespace
} // namespace test
