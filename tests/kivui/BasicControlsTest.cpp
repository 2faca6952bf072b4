/*
 * Drives a picture button, popup menus, a bound Qt menu, input boxes and a message box with
 * simulated input, and checks the clicks, answers and pictures that result. Each test starts from
 * a visible window holding one button, whose listeners count clicks and record the steps of an
 * interaction. Menus and boxes hold their caller in an event loop of their own, so the input meant
 * for them is queued before they open and runs inside that loop.
 */
#include "support/UITest.h"

#include <kivui/controls/buttons/UI_PictureButton.h>
#include <kivui/dialogs/UI_MessageBox.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/utility/qt/MenuBinding.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace kivui;
using namespace kivui::controls;
using dialogs::UI_MessageBox;
using test::CenterOf;
using testing::ElementsAre;

class BasicControls : public test::UITest
{
protected:
    BasicControls()
    {
        window->UI_CreateWindow(u"Controls", nullptr, {100, 100, 300, 200}, ui::WindowStyle::kTool);
        window->UI_Show(true);
        window->ChildPushBack(button);
        // Covers 20 to 60 on both axes, which leaves the centre of the window outside the button;
        // the tests use that point to leave it.
        button->UI_SetLocalRect({20, 20, 40, 40});
        button->UI_Show(true);
        button->NotifyWhenChanged([this](UI_ControlChangedMessage*) { ++clicks; });
        button->NotifyWhenChangedInteractively(
            [this](UI_InteractiveControlChangedMessage* message) { steps.push_back(message->GetChangeMessage()); });
        test::Settle();
    }

    /// For what the user does while a menu or a box runs its own event loop.
    static void Meanwhile(std::function<void()> const& action) { QTimer::singleShot(0, action); }

    intrusive_ptr<ui::OS_Window> window = MakeRef<ui::OS_Window>();
    intrusive_ptr<UI_PictureButton> button = MakeRef<UI_PictureButton>();
    int clicks = 0;
    std::vector<ChangeMessage> steps;
};

TEST_F(BasicControls, AButtonClicksOnlyWhenReleasedOverIt)
{
    mouse.PressAt(CenterOf(*button));
    EXPECT_TRUE(button->GetControlState().Test(ControlState::kDown));
    mouse.MoveTo(CenterOf(*window));
    EXPECT_FALSE(button->GetControlState().Test(ControlState::kDown));
    mouse.Release();
    mouse.Click(CenterOf(*button), Qt::RightButton);
    EXPECT_EQ(clicks, 0);

    mouse.Click(CenterOf(*button));
    EXPECT_EQ(clicks, 1);
    // The abandoned press gives kBegin and kCancel, the right click gives nothing, and the full
    // click gives kBegin and kFinish.
    EXPECT_THAT(steps, ElementsAre(ChangeMessage::kBegin, ChangeMessage::kCancel, ChangeMessage::kBegin,
                                   ChangeMessage::kFinish));

    button->UI_SetEnabled(false);
    mouse.Click(CenterOf(*button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(BasicControls, ALatchingButtonTogglesAtThePressAndIsSilentWhenSetFromCode)
{
    // Without the spring the button stays down after the release. With notification on mouse down
    // the click is counted while the mouse button is still held.
    button->SetSpringLoaded(false);
    button->SetNotificationOnMouseDown(true);
    mouse.PressAt(CenterOf(*button));
    EXPECT_EQ(clicks, 1);
    mouse.Release();
    EXPECT_TRUE(button->GetDownState());

    // The state changes but no listener is told, so the count stays at 1.
    button->SetDownState(false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BasicControls, AListenerMayDestroyTheButton)
{
    // Taken now because the fixture gives up its reference below and the button is destroyed
    // during the click.
    PointT<int> const point = CenterOf(*button);
    button->NotifyWhenChangedInteractively([this](UI_InteractiveControlChangedMessage* message) {
        if (message->GetChangeMessage() == ChangeMessage::kFinish)
            window->DeleteChildren();
    });
    // The old reference lives until the end of this statement, long enough to create the weak one.
    // From then on the window's child list is what keeps the button alive, so DeleteChildren
    // destroys it in the middle of its own notification.
    WeakRef<UI_Button> const weak(std::exchange(button, nullptr).get());

    mouse.Click(point);
    // The click must be counted even though a listener destroys the button.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(weak);
}

TEST_F(BasicControls, AButtonShowsItsPictureItsStateAndItsSkinSet)
{
    std::vector<QImage> looks;
    // Compares with every earlier picture, not just the last one, so no two of the five states may
    // look alike.
    auto const expectNewLook = [&](char const* what) {
        QImage const picture = test::Picture(*window);
        EXPECT_EQ(std::ranges::count(looks, picture), 0) << what;
        looks.push_back(picture);
    };

    expectNewLook("empty");
    button->SetImageSupplyFunction([](UI_PictureSupplyMessage* m) { m->SetIcon("Note", utility::GetUIResources()); });
    expectNewLook("picture");
    mouse.GlideTo(CenterOf(*button));
    expectNewLook("hot");
    // The pointer still rests on the button, so this look must differ from the hot one by the down
    // state alone.
    button->SetDownState(true);
    expectNewLook("down");
    window->SetSkinSetName("V4");
    expectNewLook("classic");
}

TEST_F(BasicControls, APopupMenuAnswersTheChosenCommandOrNone)
{
    utility::OS_Menu menu;
    // The result of AppendItem names the item in later calls such as EnableItem and SetSubmenu.
    menu.EnableItem(menu.AppendItem(u"Disabled", 1), false);
    auto const submenu = utility::CreateOSMenu();
    // A command near the top of the unsigned range, 4294967293 where unsigned has 32 bits, must
    // come back unchanged.
    submenu->AppendItem(u"Inner", static_cast<unsigned>(-3));
    menu.SetSubmenu(menu.AppendItem(u"More"), submenu);

    Meanwhile([&] {
        QPoint const corner = QApplication::activePopupWidget()->pos();
        // The button is 40 high, so its local point (0, 40) is the lower left corner, where the
        // menu has to open.
        EXPECT_EQ(PointT(corner.x(), corner.y()), button->UI_LocalToGlobal(PointT(0, 40)));
        // Down lands on "More" and not on the disabled item, Right opens the submenu and Return
        // chooses "Inner".
        for (Qt::Key const key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return})
            keyboard.Hit(key);
    });
    EXPECT_EQ(UI_DoPopupMenu(menu, button.get(), button->UI_GetLocalRectF()), static_cast<unsigned>(-3));

    Meanwhile([&] { keyboard.Hit(Qt::Key_Escape); });
    // Zero is the answer for no choice, so a command numbered 0 could not be told from a cancelled
    // menu.
    EXPECT_EQ(UI_DoContextMenu(menu, button.get(), {}), 0u);
}

TEST_F(BasicControls, ABoundMenuFollowsItsModelAboveTheHostsOwnItems)
{
    QMenu target;
    target.addAction("Host");
    // Writes the menu as one string: a star before each checked item and a bar after each item.
    auto const items = [&] {
        std::string text;
        for (QAction* action : target.actions())
            text += (action->isChecked() ? "*" : "") + action->text().toStdString() + '|';
        return text;
    };

    utility::OS_Menu model;
    model.AppendItem(u"Cut & Paste", 7);
    {
        // Lives only in this block; the checks after it depend on its destruction.
        qt::MenuBinding const binding(target, model, [&](unsigned command) { model.CheckCommand(command, true); });
        model.InsertItem(0, u"First", 8);
        // Qt reads a single ampersand as the mark of a shortcut letter, so the binding has to
        // double it.
        EXPECT_EQ(items(), "First|Cut && Paste|Host|");

        // Index 1 is "Cut & Paste", because "First" was inserted before it. Triggering it sends
        // command 7 to the callback, which checks the item in the model, and the star then appears
        // in the target.
        target.actions().at(1)->trigger();
        model.DeleteItem(0);
        EXPECT_EQ(items(), "*Cut && Paste|Host|");
    }
    // With the binding gone its items have left the target, and a change to the model no longer
    // reaches it.
    model.AppendSeparator();
    EXPECT_EQ(items(), "Host|");
    // The model holds the text item and the separator, so 2 is the first index out of range.
    EXPECT_THROW(model.DeleteItem(2), std::out_of_range);
}

TEST_F(BasicControls, AnInputBoxKeepsWhatWasTypedUnlessItIsCancelled)
{
    // Declared outside the loop so that the cancelled second round starts from "Mine" and must
    // leave it alone. In the first round the typed text replaces "Untitled" entirely instead of
    // being added to it.
    std::u16string name = u"Untitled";
    for (auto const& [typed, key] : {std::pair("Mine", Qt::Key_Return), {"Other", Qt::Key_Escape}})
    {
        Meanwhile([this, typed = typed, key = key] {
            // Lets the box finish opening, so that the keys reach its field.
            test::Settle();
            keyboard.Type(typed);
            keyboard.Hit(key);
        });
        EXPECT_EQ(dialogs::SimpleInputBox(u"New", u"Name:", name, window.get()), key == Qt::Key_Return);
        EXPECT_EQ(name, u"Mine");
    }
}

TEST_F(BasicControls, TabLeavesAnInputBoxsFieldAndReturnPressesTheButtonThatHasTheFocus)
{
    for (auto const& [button, accepted] : {std::pair("Cancel", false), {"OK", true}})
    {
        std::u16string name = u"Untitled";
        Meanwhile([this, button = QString(button)] {
            test::Settle();
            keyboard.Type("Mine");
            // The style decides where the buttons stand, so tab along until the one that is wanted has the focus.
            auto const focused = [] { return qobject_cast<QPushButton*>(QApplication::focusWidget()); };
            // The focus is checked before each key, and the limit of three turns a button that is
            // never reached into a failed expectation instead of an endless loop.
            for (int tabs = 0; tabs < 3 && !(focused() && focused()->text() == button); ++tabs)
                keyboard.Hit(Qt::Key_Tab);
            EXPECT_TRUE(focused() && focused()->text() == button);
            keyboard.Hit(Qt::Key_Return);
        });
        EXPECT_EQ(dialogs::SimpleInputBox(u"New", u"Name:", name, window.get()), accepted) << button;
        // Return on "Cancel" must decline even though text was typed, so the name keeps its first
        // value.
        EXPECT_EQ(name, accepted ? u"Mine" : u"Untitled") << button;
    }
}

TEST_F(BasicControls, AMessageBoxReportsTheChoiceAndSurvivesTheLossOfItsWindow)
{
    UI_MessageBox box(u"Delete", u"Name:", UI_MessageBox::Buttons::kOKCancel, UI_MessageBox::Icon::kCaution,
                      window.get());
    box.SetChoices({u"A", u"B"});
    Meanwhile([&] {
        test::Settle();
        // The first choice is selected to begin with, so one step down gives index 1.
        keyboard.Hit(Qt::Key_Down);
        keyboard.Hit(Qt::Key_Return);
    });
    EXPECT_EQ(box.RunModal(), UI_MessageBox::Response::kAccepted);
    EXPECT_EQ(box.GetChoiceIndex(), 1u);

    // Destroys the box's widget while its loop is running. RunModal must still return, as a
    // refusal, and the box object itself stays usable on the stack.
    Meanwhile([&] { delete QApplication::activeModalWidget(); });
    EXPECT_EQ(box.RunModal(), UI_MessageBox::Response::kDeclined);
}

} // namespace
