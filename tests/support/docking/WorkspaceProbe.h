#pragma once

#include "support/docking/TestWorkspace.h"

#include <kivworkspace/panelgroups/WorkspaceFrame.h>

namespace test {

/// What a test sees of a workspace, and where it would point. `DockingTest` explains the notation.
class WorkspaceProbe
{
protected:
    virtual ~WorkspaceProbe() = default;

    /// What the user sees, maximizing aside: placeholders and static elements are left out, and a run of parallel
    /// splitters is one list. Also checks that every window's groups are those of its tree.
    std::string Arrangement() const;

    /// The type of the focused panel; empty when there is none.
    std::string FocusedTab() const;
    /// The type of the panel in front of this panel's group.
    std::string FrontTabBeside(std::string const& tabType) const;

    WorkspaceFrame& GroupOf(std::string const& tabType) const;
    TopLevelWindow& WindowOf(std::string const& tabType) const;
    TopLevelWindow& MainWindow() const;

    /// The panel's whole group, edge strips included.
    RectT<int> RectOf(std::string const& tabType) const;
    RectT<int> TabRectOf(std::string const& tabType) const;

    /// A point on the panel's tab, clear of its buttons.
    PointT<int> TabOf(std::string const& tabType) const;
    /// The grip that drags the panel's whole group.
    PointT<int> GripOf(std::string const& tabType) const;
    /// The middle of a drop zone of the panel's group; for `kTabWell`, a point past the last tab.
    PointT<int> ZoneOf(std::string const& tabType, DropType zone) const;
    /// A point in an edge zone of a window, by default the main one.
    PointT<int> EdgeOf(DropType edge, TopLevelWindow const* window = nullptr) const;
    /// The middle of the bar between two neighbouring groups.
    PointT<int> BarBetween(std::string const& first, std::string const& second) const;

private:
    virtual Workspace& GetProbedWorkspace() const = 0;
};

} // namespace test
