#pragma once

#include "support/Input.h"

#include <kivworkspace/switcher/WorkspaceSwitcherBar.h>
#include <kivworkspace/switcher/WorkspaceSwitcherDialog.h>

/// What a user sees of the switcher, and where. Points are in screen coordinates; asking for the place of something
/// that is not there raises, which fails the test.
namespace test::switcher {

using kivworkspace::sharedui::WorkspaceSwitcherBar;
using kivworkspace::sharedui::WorkspaceSwitcherDialog;

/// Puts the process's switcher manager back as it was before its first use. No bar may exist.
void ResetModel();
/// Its lists: "A B | C | D" for shown, overflow and hidden.
std::string Lists();

/// The first switcher bar at or below the node; null when there is none.
WorkspaceSwitcherBar* FindBar(kivui::ui::UI_Node& node);
/// The tabs in sight, with a star on the front one: "A *B".
std::string TabsOf(WorkspaceSwitcherBar const& bar);
PointT<int> TabOf(WorkspaceSwitcherBar const& bar, std::string const& name);
PointT<int> OverflowButtonOf(WorkspaceSwitcherBar const& bar);

/// The open "Edit Workspaces"; null when there is none.
WorkspaceSwitcherDialog* FindDialog();
/// Its rows, written like `Lists`.
std::string Rows();
/// The middle of the row that reads so.
PointT<int> RowOf(std::string const& text);
/// Where a dragged row is dropped to come before that one.
PointT<int> Before(std::string const& text);
kivui::controls::UI_TextButton& ButtonOf(std::string const& text);

} // namespace test::switcher
