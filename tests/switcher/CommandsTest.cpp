#include "switcher/SwitcherTest.h"

#include <kivworkspace/savedworkspaces/PlatformMenuHelper.h>
#include <kivworkspace/savedworkspaces/WorkspaceCommands.h>

#include <kivui/dialogs/UI_MessageBox.h>

namespace test {
namespace {

using namespace kivworkspace::workspaceutils;
using kivcore::config::kiv_exception;
using kivcore::filesupport::FileStep;
using kivui::dialogs::UI_MessageBox;
using enum UI_MessageBox::Response;

class Commands : public SwitcherTest
{
protected:
    template <typename Command>
    bool Run(Command command)
    {
        return command(nullptr, workspace->GetMainTopLevelWindow(), *manager);
    }

    /// Types the name, and gives the answer to any question that follows.
    bool CreateNew(std::u16string const& name, UI_MessageBox::Response answer)
    {
        kivui::dialogs::ScopedMessageBoxResponder const user([&](UI_MessageBox& box) {
            if (!box.GetInput())
                return answer;
            box.SetInput(name);
            return kAccepted;
        });
        return Run(RequestCreateNewWorkspace);
    }
};

TEST_F(Commands, NewAsksBeforeItReplaces)
{
    EXPECT_TRUE(CreateNew(u"E", kDeclined));
    EXPECT_TRUE(CreateNew(u"B", kDeclined));
    EXPECT_EQ(Current(), "E");
    EXPECT_TRUE(CreateNew(u"C", kAccepted));
    EXPECT_EQ(Lists(), "A B C D E | |");
    EXPECT_EQ(VisitAll(), "A=[A] B=[B] C=[A] D=[D] E=[A]");

    kivui::dialogs::ScopedMessageBoxResponder const cancel([](UI_MessageBox&) { return kDeclined; });
    EXPECT_FALSE(Run(RequestCreateNewWorkspace));
    EXPECT_FALSE(Run(ChooseDeleteWorkspace));
    EXPECT_EQ(manager->GetNumberWorkspaces(), 5);
}

TEST_F(Commands, ReturnOnTheQuestionWhetherToReplaceKeepsTheWorkspace)
{
    kivui::dialogs::ScopedMessageBoxResponder const byReflex([](UI_MessageBox& box) {
        if (!box.GetInput())
            return box.GetDefaultResponse();
        box.SetInput(u"B");
        return kAccepted;
    });
    EXPECT_TRUE(Run(RequestCreateNewWorkspace));
    EXPECT_EQ(Lists(), "A B C D | |");
    EXPECT_EQ(VisitAll(), "A=[A] B=[B] C=[C] D=[D]");
}

TEST_F(Commands, ResetGoesBackToWhatWasLastSaved)
{
    Arrange("[X]");
    EXPECT_TRUE(Run(SaveCurrentWorkspace));
    Arrange("[Y]");
    EXPECT_TRUE(Run(ConfirmRevertCurrWorkspace));
    EXPECT_EQ(Arrangement(), "[X]");

    manager->DefaultingToProjectWorkspace();
    EXPECT_FALSE(Run(SaveCurrentWorkspace));
    EXPECT_FALSE(Run(ConfirmRevertCurrWorkspace));
}

TEST_F(Commands, OnAFullDiskSaveAndReplaceRaiseAndLoseNothing)
{
    Arrange("[X]");
    {
        kivcore::filesupport::ScopedFileFaults const full(
            [](FileStep step, auto&) { return step == FileStep::kWrite; });
        EXPECT_THROW(Run(SaveCurrentWorkspace), kiv_exception);
        EXPECT_THROW(CreateNew(u"B", kAccepted), kiv_exception);
    }
    Run(ConfirmRevertCurrWorkspace);
    EXPECT_EQ(VisitAll(), "A=[A] B=[B] C=[C] D=[D]");
}

TEST_F(Commands, DeleteNeverOffersTheCurrentWorkspace)
{
    std::vector<std::u16string> offered;
    kivui::dialogs::ScopedMessageBoxResponder const takeLast([&](UI_MessageBox& box) {
        offered = box.GetChoices();
        if (!offered.empty())
            box.SetChoiceIndex(offered.size() - 1);
        return kAccepted;
    });

    EXPECT_TRUE(Run(ChooseDeleteWorkspace));
    EXPECT_THAT(offered, ElementsAre(u"B", u"C", u"D"));
    EXPECT_EQ(Lists(), "A B C | |");

    model.DeleteWorkspaces({u"B", u"C"});
    EXPECT_FALSE(Run(ChooseDeleteWorkspace));
    EXPECT_EQ(Lists(), "A | |");
}

TEST_F(Commands, DeleteOffersOnlyWhatCanBeDeleted)
{
    OfferUnopenedWorkspaces();
    std::vector<std::u16string> offered;
    std::u16string chosen = u"Code";
    kivui::dialogs::ScopedMessageBoxResponder const choose([&](UI_MessageBox& box) {
        offered = box.GetChoices();
        box.SetChoiceIndex(std::ranges::find(offered, chosen) - offered.begin());
        return kAccepted;
    });

    EXPECT_TRUE(Run(ChooseDeleteWorkspace));
    EXPECT_THAT(offered, ElementsAre(u"B", u"C", u"Code", u"D", u"Data"));
    EXPECT_FALSE(manager->HasNamedWorkspace(u"Code"));

    // Opened once, a shipped workspace has a file of the user's.
    manager->SetCurrentWorkspace(u"Shipped");
    manager->SetCurrentWorkspace(u"A");
    chosen = u"Shipped";
    EXPECT_TRUE(Run(ChooseDeleteWorkspace));
    EXPECT_THAT(offered, ElementsAre(u"B", u"C", u"D", u"Data", u"Shipped"));
    EXPECT_FALSE(manager->HasNamedWorkspace(u"Shipped"));
}

using NativeMenu = SwitcherTest;

TEST_F(NativeMenu, WorkspacesStandAboveTheHostsItemsAndFollowTheManager)
{
    auto const menu = kivui::utility::CreateOSMenu();
    menu->AppendItem(u"Host", 7);
    SetCommandCheckStyle(1000, /*radio=*/true);
    auto const helper = PlatformMenuHelperBase::NewPlatformMenuHelper(menu, *manager, {1000, 10});
    manager->AddMenuHelper(helper.get());
    EXPECT_THAT(ItemsOf(*menu), ElementsAre("D", "C", "B", "*A", "-", "Host"));
    EXPECT_FALSE(IsCommandCheckStyleRadio(1000));

    EXPECT_FALSE(helper->HandleCommand(7));
    EXPECT_TRUE(helper->HandleCommand(1001));
    EXPECT_THAT(ItemsOf(*menu), ElementsAre("D", "*C", "B", "A", "-", "Host"));

    manager->RenameWorkspace(u"C", u"ab");
    EXPECT_THAT(ItemsOf(*menu), ElementsAre("D", "B", "*ab", "A", "-", "Host"));

    manager->ResetWorkspaceMgr();
    EXPECT_THAT(ItemsOf(*menu), ElementsAre("Host"));
}

TEST_F(NativeMenu, ItAsksOnlyForTheIDsThatItLacks)
{
    auto const helper = PlatformMenuHelperBase::NewPlatformMenuHelper(nullptr, *manager, {1, 2});
    manager->AddMenuHelper(helper.get());
    EXPECT_THAT(ItemsOf(*helper->GetMenu()), ElementsAre("B", "*A", "-"));

    testing::MockFunction<unsigned int(unsigned int)> acquire;
    EXPECT_CALL(acquire, Call(2)).WillOnce(testing::Return(50));
    helper->SetAcquireCmdRangeFxn(
        boost::make_shared<boost::function<unsigned int(unsigned int)>>(acquire.AsStdFunction()));
    helper->RebuildMenu();
    manager->DeleteUserWorkspace(u"D");

    std::u16string name;
    EXPECT_TRUE(helper->WorkspaceNameForCmd(50, name));
    EXPECT_EQ(name, u"A");
}

} // namespace
} // namespace test
