#include "switcher/SwitcherTest.h"

#include <kivui/dialogs/UI_MessageBox.h>
#include <kivui/qt/Bridge.h>
#include <kivui/skins/core/SkinManager.h>

#include <QLineEdit>
#include <QTimer>

namespace test {
namespace {

using kivui::dialogs::UI_MessageBox;
using switcher::Before;
using switcher::ButtonOf;
using switcher::FindDialog;
using switcher::RowOf;
using switcher::Rows;
using testing::IsEmpty;

class EditDialog : public SwitcherTest
{
protected:
    /// Takes the steps in the dialog; they must close it.
    void Edit(std::function<void()> const& steps)
    {
        QTimer::singleShot(0, [&] {
            Settle();
            kivui::ui::CallReportingErrors(steps);
            if (auto* const dialog = FindDialog())
            {
                ADD_FAILURE() << "The dialog is still open.";
                dialog->DefaultCloseCancel();
            }
        });
        kivworkspace::workspaceutils::ShowEditWorkspacesDialog(nullptr, workspace->GetMainTopLevelWindow(), *manager);
    }

    void BeginRename(std::string const& row, std::string const& text)
    {
        mouse.DoubleClick(RowOf(row));
        keyboard.Hit(Qt::Key_End);
        for (std::size_t i = 0; i < row.size(); ++i)
            keyboard.Hit(Qt::Key_Backspace);
        keyboard.Type(text);
    }

    void Rename(std::string const& row, std::string const& text)
    {
        BeginRename(row, text);
        keyboard.Hit(Qt::Key_Return);
    }

    void Delete(std::string const& row)
    {
        mouse.Click(RowOf(row));
        keyboard.Hit(Qt::Key_Delete);
    }

    void Press(std::string const& button) { mouse.Click(CenterOf(ButtonOf(button))); }

    /// What message boxes said: they answer at once, so that one cannot hold a test up.
    std::vector<std::u16string> told;
    kivui::dialogs::ScopedMessageBoxResponder const user{[this](UI_MessageBox& box) {
        told.push_back(box.GetText());
        return UI_MessageBox::Response::kAccepted;
    }};

    /// What the open rename field holds; empty when none is open.
    static std::string Field()
    {
        for (auto const* field : kivui::qt::GetWidget(*FindDialog())->findChildren<QLineEdit*>())
        {
            if (field->isVisible())
                return field->text().toStdString();
        }
        return {};
    }
};

TEST_F(EditDialog, AfterOKTheListsAreWhatItShowed)
{
    Edit([&] {
        mouse.Drag(RowOf("D"), Before("A"));
        mouse.Drag(RowOf("B"), RowOf("Do Not Show:"));
        mouse.Drag(RowOf("C"), RowOf("Overflow Menu:"));
        EXPECT_EQ(Rows(), "D A | C | B");

        Delete("A");
        Rename("D", "A");
        Rename("B", "D");
        Rename("C", "B");
        EXPECT_EQ(Rows(), "A | B | D");
        EXPECT_EQ(Lists(), "A B C D | |");
        Press("OK");
    });

    EXPECT_EQ(Lists(), "A | B | D");
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(VisitAll(), "A=[D] B=[C] D=[B]");
}

TEST_F(EditDialog, CancelChangesNothing)
{
    std::string const before = model.GetData();
    Edit([&] {
        mouse.Drag(RowOf("B"), RowOf("Do Not Show:"));
        Rename("C", "X");
        Delete("A");
        keyboard.Hit(Qt::Key_Escape);
    });

    EXPECT_EQ(model.GetData(), before);
    EXPECT_FALSE(model.GetShownWorkspaceListReset());
    EXPECT_EQ(VisitAll(), "A=[A] B=[B] C=[C] D=[D]");
}

TEST_F(EditDialog, EmptyAndCancelledNamesAreDropped)
{
    Edit([&] {
        Rename("A", "");
        BeginRename("C", "X");
        keyboard.Hit(Qt::Key_Escape);
        EXPECT_EQ(Rows(), "A B C D | |");
        keyboard.Hit(Qt::Key_Return);
    });
    EXPECT_EQ(Lists(), "A B C D | |");
}

TEST_F(EditDialog, ANameThatAnotherIsToHaveChangesNothingAndOpensNoWindow)
{
    Edit([&] {
        Rename("A", "X");
        Rename("B", "X");
        EXPECT_EQ(Field(), "");
        EXPECT_EQ(Rows(), "X B C D | |");
        Press("OK");
    });
    EXPECT_THAT(told, IsEmpty());
    EXPECT_EQ(Lists(), "X B C D | |");
    EXPECT_EQ(VisitAll(), "B=[B] C=[C] D=[D] X=[A]");
}

TEST_F(EditDialog, ATakenNameChangesNothingWhicheverWayItsFieldCloses)
{
    Edit([&] {
        Rename("B", "C");
        EXPECT_EQ(Field(), "");
        BeginRename("D", "A");
        mouse.Click(RowOf("C"));
        EXPECT_EQ(Field(), "");
        EXPECT_EQ(Rows(), "A B C D | |");
        BeginRename("C", "B");
        Press("OK");
    });
    EXPECT_THAT(told, IsEmpty());
    EXPECT_EQ(Lists(), "A B C D | |");
    EXPECT_EQ(VisitAll(), "A=[A] B=[B] C=[C] D=[D]");
}

TEST_F(EditDialog, AnOpenRenameIsFinishedByWhateverComesNext)
{
    Edit([&] {
        BeginRename("A", "W");
        BeginRename("B", "X");
        mouse.Drag(RowOf("D"), Before("W"));
        BeginRename("C", "Y");
        Press("Delete");

        mouse.Click(RowOf("D"));
        mouse.Click(RowOf("D"));
        keyboard.Type("Z");
        Press("OK");
    });
    EXPECT_EQ(Lists(), "Z W X | |");
    EXPECT_EQ(VisitAll(), "W=[A] X=[B] Z=[D]");
}

TEST_F(EditDialog, TheLastWorkspaceCannotBeDeleted)
{
    Edit([&] {
        EXPECT_TRUE(ButtonOf("Delete").UI_IsDisabled());
        for (char const* row : {"A", "B", "C", "D"})
            Delete(row);
        EXPECT_TRUE(ButtonOf("Delete").UI_IsDisabled());
        Press("OK");
    });
    EXPECT_EQ(VisitAll(), "D=[D]");
}

TEST_F(EditDialog, ItOffersToDeleteAndRenameOnlyWhatTheWorkspaceManagerCan)
{
    OfferUnopenedWorkspaces();
    Edit([&] {
        mouse.Click(RowOf("Shipped"));
        EXPECT_TRUE(ButtonOf("Delete").UI_IsDisabled());
        keyboard.Hit(Qt::Key_Delete);
        mouse.DoubleClick(RowOf("Shipped"));
        keyboard.Type("X");
        mouse.DoubleClick(RowOf("Code"));
        keyboard.Type("Y");
        Rename("Data", "Z");
        EXPECT_EQ(Rows(), "A B C D Code Z Shipped | |");

        Delete("Code");
        Press("OK");
    });
    EXPECT_EQ(Lists(), "A B C D Z Shipped | |");
    EXPECT_EQ(VisitAll(), "A=[A] B=[B] C=[C] D=[D] Shipped=[S] Z=[L]");
}

TEST_F(EditDialog, AnErrorClosesItAndLeavesTheListsTrue)
{
    Damage(u"B");
    Edit([&] {
        Delete("A");
        Rename("C", "X");
        mouse.Drag(RowOf("X"), RowOf("Do Not Show:"));
        Press("OK");
    });
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
    EXPECT_EQ(Lists(), "A B D | | C");
}

TEST_F(EditDialog, InBothSkinsAClickAnywhereOnAGroupClosesItAndEndsTheSelectionInside)
{
    for (char const* set : {"V4", "V5"})
    {
        kivui::skins::core::SkinManager::SetDefaultSet(set);
        Edit([&] {
            auto const& tree = FindDialog()->GetTree();
            EXPECT_TRUE(tree.IsRowOpen(tree.GetTopLevelRows().front())) << set;
            mouse.Click(RowOf("B"));
            mouse.Click(RowOf("Bar:"));
            EXPECT_FALSE(tree.IsRowOpen(tree.GetTopLevelRows().front())) << set;
            EXPECT_TRUE(ButtonOf("Delete").UI_IsDisabled()) << set;
            keyboard.Hit(Qt::Key_Escape);
        });
    }
}

TEST_F(EditDialog, TabGoesRoundTheControlsAndTheFocusReturnsToThePanel)
{
    Edit([&] {
        mouse.Click(RowOf("B"));
        for (char const* button : {"Delete", "OK", "Cancel"})
        {
            keyboard.Hit(Qt::Key_Tab);
            EXPECT_TRUE(ButtonOf(button).UI_HasKeyboardFocus()) << button;
        }
        keyboard.Hit(Qt::Key_Tab);
        keyboard.Hit(Qt::Key_Down);
        keyboard.Hit(Qt::Key_Backspace);
        EXPECT_EQ(Rows(), "A B D | |");

        keyboard.Press(Qt::Key_Shift);
        keyboard.Hit(Qt::Key_Backtab);
        keyboard.Release(Qt::Key_Shift);
        keyboard.Hit(Qt::Key_Return);
    });
    EXPECT_EQ(Lists(), "A B C D | |");
    EXPECT_EQ(FocusedTab(), "A");
}

} // namespace
} // namespace test
