/*
 * Works the workspace switcher bar, its overflow menu and edit box, and the Window menu, and
 * checks that they agree on the workspaces. The contents are read as text: a star marks the
 * current workspace, and Lists and Rows separate the shown, overflowing and hidden names with
 * bars. The switcher is looked up at each use, because a restart builds a new one. Both tests are
 * one long session in which a step starts from the names and layout left by the one before.
 */
#include "desktop/WorkbenchTest.h"
#include "support/docking/SwitcherProbe.h"

#include <workbench/Application.h>
#include <workbench/Workspaces.h>

#include <kivui/ui/Casts.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QLabel>

namespace test {
namespace {

using switcher::Before;
using switcher::Lists;
using switcher::RowOf;
using switcher::Rows;
using switcher::WorkspaceSwitcherBar;

class Switching : public WorkbenchTest
{
protected:
    ManagerBase& GetManager() const { return application->FindFeature<workbench::Workspaces>()->GetManager(); }
    WorkspaceSwitcherBar& Bar() const
    {
        return *kivui::ui::CheckedDynamicCast<WorkspaceSwitcherBar>(switcher::FindBar(MainWindow()));
    }
    std::string Tabs() const { return switcher::TabsOf(Bar()); }

    /// The names in Window > Workspace, from the bottom, with a star on the checked one.
    std::string MenuNames() const
    {
        QStringList names;
        for (QAction const* const item : application->GetWindowMenu().actions().front()->menu()->actions())
        {
            // The workspaces come before the first separator; the commands behind it are left out.
            if (item->isSeparator())
                break;
            names.prepend((item->isChecked() ? "*" : "") + item->text());
        }
        return names.join(' ').toStdString();
    }

    // The callback runs while the box is open, and the name is typed without clicking a field
    // first.
    void Create(QString const& name)
    {
        ChooseFromWindowMenu("New Workspace...", [&](QWidget&) {
            keyboard.Type(name);
            Screenshot("new-workspace");
            keyboard.Hit("Return");
        });
    }
};

TEST_F(Switching, WhatTheUserMakesOfTheBarIsThereAfterARestart)
{
    // Closing a panel gives Mine a layout of its own, by which Arrangement can later tell that it
    // came back.
    ChooseFromTabMenu("Notes", {"Close Panel"});
    std::string const mine = Arrangement();
    Create("Mine");
    EXPECT_EQ(Tabs(), "Essentials Review Sketching Writing *Mine");
    EXPECT_EQ(MenuNames(), "Essentials *Mine Review Sketching Writing");

    mouse.Click(switcher::TabOf(Bar(), "Sketching"));
    // The switch may still be under way when the click returns, so the manager is polled before
    // the names are read.
    EXPECT_TRUE(WaitUntil([&] { return GetManager().GetCurrentWorkspace() == u"Sketching"; }));
    EXPECT_EQ(Tabs(), "Essentials Review *Sketching Writing Mine");
    EXPECT_EQ(MenuNames(), "Essentials Mine Review *Sketching Writing");

    PointT<int> const handle = CenterOf(*Bar().GetDragHandle());
    mouse.Drag(handle, handle - PointT<int>(60, 0));
    // Writing and Mine no longer fit and move to the second list; the third, of hidden workspaces,
    // is still empty.
    EXPECT_EQ(Lists(), "Essentials Review Sketching | Writing Mine |");
    Screenshot("bar-narrowed");

    Choose(switcher::OverflowButtonOf(Bar()), {"Mine"});
    EXPECT_TRUE(WaitUntil([&] { return Arrangement() == mine; }));
    // Mine is current but sits in the overflow, so no tab has the star.
    EXPECT_EQ(Tabs(), "Essentials Review Sketching");

    Choose(switcher::OverflowButtonOf(Bar()), {"Edit Workspaces..."}, [&](QWidget&) {
        mouse.PressAt(RowOf("Mine"));
        mouse.GlideTo(Before("Essentials"));
        Screenshot("edit-dragging");
        mouse.Release();
        // Dropping a row on this heading puts it in the hidden list.
        mouse.Drag(RowOf("Review"), RowOf("Do Not Show:"));

        mouse.DoubleClick(RowOf("Mine"));
        keyboard.Type("Drafts");
        Screenshot("edit-renaming");
        keyboard.Hit("Return");

        mouse.Click(RowOf("Sketching"));
        // Tab moves from the row to the control that deletes it, and Return presses that.
        keyboard.Hit("Tab");
        Screenshot("edit-deleting");
        keyboard.Hit("Return");
        EXPECT_EQ(Rows(), "Drafts Essentials | Writing | Review");
        keyboard.Hit("Return");
    });

    int const width = Bar().GetTabWell()->UI_GetGlobalRect().width;
    // The first pass checks the running session, the second the same state after a new start, so a
    // failure in the second alone points to saving or loading.
    for (bool const restarted : {false, true})
    {
        SCOPED_TRACE(restarted ? "after the restart" : "before the restart");
        if (restarted)
            Start();
        EXPECT_EQ(Lists(), "Drafts Essentials | Writing | Review");
        EXPECT_EQ(Tabs(), "*Drafts Essentials");
        // Review is hidden from the bar yet stays in the menu.
        EXPECT_EQ(MenuNames(), "*Drafts Essentials Review Writing");
        EXPECT_EQ(Bar().GetTabWell()->UI_GetGlobalRect().width, width);
        EXPECT_EQ(Arrangement(), mine);
    }

    // A width that the user has dragged comes back too.
    mouse.Drag(CenterOf(*Bar().GetDragHandle()), CenterOf(*Bar().GetDragHandle()) - PointT<int>(20, 0));
    Start();
    // The width shrinks by twice the pointer's way: 20 dragged gives 40.
    EXPECT_EQ(Bar().GetTabWell()->UI_GetGlobalRect().width, width - 40);
}

TEST_F(Switching, TheMenusCommandsSaveResetAndDeleteWhatTheyOffer)
{
    ChooseFromWindowMenu("Writing");
    EXPECT_EQ(Tabs(), "Essentials Review Sketching *Writing");

    ChooseFromTabMenu("Notes", {"Close Panel"});
    std::string const saved = Arrangement();
    ChooseFromWindowMenu("Save Changes to this Workspace");
    ChooseFromTabMenu("Files", {"Close Panel"});
    kivui::controls::UI_TabItem const& tab = *Bar().GetTabWell()->GetTabItem(Bar().GetTabWell()->GetFrontmost());
    Choose(ToIntPoint(tab.UI_LocalToGlobalF(tab.GetMarkRect(kivui::controls::UI_TabItem::Mark::kMenu).Center())),
           {"Reset to Saved Layout"});
    // The reset goes back to the saved layout, without Notes but with Files.
    EXPECT_EQ(Arrangement(), saved);

    // Escape must leave the workspaces as they are; had it deleted one, two names would be missing
    // at the next check.
    for (char const* command : {"New Workspace...", "Delete Workspace...", "Edit Workspaces..."})
        ChooseFromWindowMenu(command, [&](QWidget&) { keyboard.Hit("Escape"); });
    ChooseFromWindowMenu("Delete Workspace...", [&](QWidget&) {
        Screenshot("delete-workspace");
        keyboard.Hit("Return");
    });
    EXPECT_EQ(MenuNames(), "Review Sketching *Writing");

    // A shipped workspace that was never opened has no file of the user's to delete, and is not offered.
    ChooseFromWindowMenu("Delete Workspace...", [&](QWidget&) { keyboard.Hit("Return"); });
    EXPECT_EQ(MenuNames(), "Review *Writing");
    // Filled inside the callback, while the box and its labels are still there.
    QStringList texts;
    ChooseFromWindowMenu("Delete Workspace...", [&](QWidget& box) {
        for (QLabel const* label : box.findChildren<QLabel*>())
            texts.push_back(label->text());
        Screenshot("nothing-to-delete");
        keyboard.Hit("Return");
    });
    EXPECT_TRUE(texts.contains("No User workspaces Defined")) << texts.join(" | ").toStdString();

    ChooseFromWindowMenu("Review");
    EXPECT_EQ(Tabs(), "*Review Writing");
}

} // namespace
} // namespace test
