/*
 * Checks how the model keeps its shown, overflow and hidden lists in step with the manager; Lists
 * prints them in that order, parted by bars. The tests fill the lists from JSON, or write the
 * wanted result into them before a rename or a deletion. They then compare the lists, the current
 * workspace and, through VisitAll, what each name shows.
 */
#include "switcher/SwitcherTest.h"

namespace test {
namespace {

using kivcore::config::kiv_exception;
using SwitcherManager = SwitcherTest;

TEST_F(SwitcherManager, ANewWorkspaceComesLastAndAReturningOneTakesItsOldPlace)
{
    model.SetData(R"({"version":"", "shown":["A","B","C"], "hidden":["D"]})");
    manager->DeleteUserWorkspace(u"B");
    EXPECT_EQ(Lists(), "A C | | D");

    // B returns to its gap between A and C, while the unknown 0 goes to the end of the shown list.
    manager->CreateUserWorkspace(u"B");
    manager->CreateUserWorkspace(u"0");
    EXPECT_EQ(Lists(), "A B C 0 | | D");
}

TEST_F(SwitcherManager, DataIsPutInOrderAndComesBackAsItWas)
{
    model.SetData(R"({"version":"x", "switcherwidth":120, "shown":["C","Gone","C","B"], "overflow":["B","A"],
                      "hidden":["A","D"]})");
    // "Gone" is dropped because no workspace has that name. Otherwise the first mention wins,
    // which leaves out the second C, the B in the overflow and the hidden A.
    EXPECT_EQ(Lists(), "C B | A | D");
    std::string const data = model.GetData();

    switcher::ResetModel();
    EXPECT_TRUE(model.IsWorkspaceSwitcherUnset());
    model.SetData(data);
    model.AttachWorkspaceManager(manager.get());
    EXPECT_EQ(Lists(), "C B | A | D");
    EXPECT_EQ(model.GetWorkspaceSwitcherWidth(), 120);

    model.SetData(R"({"shown":["A"]})");
    EXPECT_ANY_THROW(model.SetData("{"));
    EXPECT_ANY_THROW(model.SetData(R"({"version":"", "switcherwidth":"wide"})"));
    // The width and the shown list are valid here, yet the bad entry in "hidden" keeps all of it
    // from being applied.
    EXPECT_ANY_THROW(model.SetData(R"({"version":"", "switcherwidth":50, "shown":["A"], "hidden":[1]})"));
    EXPECT_EQ(model.GetData(), data);
}

TEST_F(SwitcherManager, RenamesMayPassNamesOnAndGoRoundInCircles)
{
    *model.GetShownWorkspaceList() = {u"E", u"B", u"C", u"D"};
    model.RenameWorkspaces({{u"A", u"B"}, {u"B", u"C"}, {u"C", u"E"}});
    EXPECT_EQ(Lists(), "E B C D | |");
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(VisitAll(), "B=[A] C=[B] D=[D] E=[C]");

    // VisitAll has left E current, so the swap of D and E makes the current one D.
    model.RenameWorkspaces({{u"B", u"C"}, {u"C", u"B"}, {u"D", u"E"}, {u"E", u"D"}});
    EXPECT_EQ(Current(), "D");
    EXPECT_EQ(VisitAll(), "B=[B] C=[A] D=[C] E=[D]");
}

TEST_F(SwitcherManager, AFailedRenameLeavesItsWorkspaceInPlaceUnderTheOldName)
{
    Damage(u"C");
    model.SetData(R"({"version":"", "shown":["A","B"], "overflow":["D"], "hidden":["C"]})");
    *model.GetShownWorkspaceList() = {u"X", u"A"};
    *model.GetOverflowWorkspaceList() = {u"Z"};
    *model.GetHiddenWorkspaceList() = {u"Y"};

    // B becomes X, but C fails; C and D keep their names and take the places written for Y and Z.
    EXPECT_THROW(model.RenameWorkspaces({{u"B", u"X"}, {u"C", u"Y"}, {u"D", u"Z"}}), kiv_exception);
    EXPECT_EQ(Lists(), "X A | D | C");
}

TEST_F(SwitcherManager, ASwapThatFailsLeavesNoTemporaryName)
{
    Damage(u"C");
    *model.GetShownWorkspaceList() = {u"C", u"B", u"A", u"D"};

    EXPECT_THROW(model.RenameWorkspaces({{u"A", u"C"}, {u"C", u"A"}}), kiv_exception);
    EXPECT_EQ(Lists(), "A B C D | |");
    EXPECT_EQ(Current(), "A");
}

TEST_F(SwitcherManager, TheCurrentWorkspaceIsDeletedOnlyAfterASwitchToOneThatStays)
{
    Damage(u"C");
    // C, the first that stays, cannot be opened, so A is kept and only B goes.
    EXPECT_THROW(model.DeleteWorkspaces({u"A", u"B"}), kiv_exception);
    EXPECT_EQ(Lists(), "A C D | |");
    EXPECT_EQ(Current(), "A");

    *model.GetShownWorkspaceList() = {u"Not yet", u"A"};
    *model.GetHiddenWorkspaceList() = {u"D", u"C"};
    model.DeleteWorkspaces({u"A"});
    EXPECT_EQ(Lists(), "| | D C");
    EXPECT_EQ(Arrangement(), "[D]");

    // No other workspace would be left to switch to, so the current D survives.
    model.DeleteWorkspaces({u"D", u"C"});
    EXPECT_EQ(VisitAll(), "D=[D]");
}

TEST_F(SwitcherManager, WithoutAManagerItLeavesEverythingAlone)
{
    manager.reset();
    EXPECT_EQ(model.GetWorkspaceManager(), nullptr);
    model.SetCurrentWorkspace(u"B");
    model.DeleteWorkspaces({u"B"});
    model.RenameWorkspaces({{u"C", u"X"}});
    model.RebuildMenu();
    EXPECT_EQ(Lists(), "A B C D | |");
}

} // namespace
} // namespace test
