#pragma once

#include <kivworkspace/layout/TabData.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>

#include <deque>
#include <functional>
#include <memory>

// What the layout reader and the builders have in common: taking an arrangement apart, and putting one together.

namespace kivworkspace::workspace {

/// One replacement of a workspace's arrangement. Making it pools every panel, empties every window and hides the
/// floating ones; the windows are then filled one by one.
class Rearrangement
{
public:
    explicit Rearrangement(Workspace& workspace);
    ~Rearrangement();

    Rearrangement(Rearrangement const&) = delete;
    Rearrangement& operator=(Rearrangement const&) = delete;

    TabPanelPool& GetPool() { return mPool; }

    /// Hands `fill` the next unused window, or a new one. A floating window that gets no group stays unused.
    void FillNextWindow(std::function<void(TopLevelWindow&)> const& fill);
    void RemoveUnusedWindows();

    /// Tells the host of the panels that found no place, and lets them go.
    void OrphanUnusedPanels();

private:
    void SettleRecords();

    Workspace& mWorkspace;
    TabPanelPool mPool;
    std::deque<intrusive_ptr<TopLevelWindow>> mUnusedWindows;
    bool mRecordsSettled = false;
};

/// A window's next tree, while it is being built.
struct NewTree
{
    explicit NewTree(TopLevelWindow& owner);
    ~NewTree();

    /// Puts it in place of the window's tree and children. The caller lays out.
    void Install();

    TopLevelWindow& window;
    std::vector<intrusive_ptr<WorkspaceFrame>> groups;
    std::unique_ptr<Splitter> rootHolder;
};

/// Gives a window a rectangle, fitted to the monitors.
void PlaceWindow(TopLevelWindow& window, RectT<int> globalRect, bool mayOverhang);

/// A group's rectangle until the first layout.
inline constexpr RectT<int> kUnplacedGroupRect(0, 0, 100, 100);

/// An empty tabbed group with small tabs.
intrusive_ptr<WorkspaceFrame> CreatePlainGroup(TopLevelWindow& window);

/// A pooled panel may come from a border bar.
void MakeRegularTab(TabPanel& panel);
/// Hands a panel the state saved for its tab, as an XML fragment. A pooled panel still holds the state of the
/// arrangement before, so a tab that saved none, or none that can be read, gets an empty list and starts afresh.
void LoadSavedState(TabPanel& panel, std::string const& xml);
void AddHiddenTab(WorkspaceFrame& group, intrusive_ptr<TabPanel> const& panel);

void PlaceGroup(intrusive_ptr<WorkspaceFrame> const& group, BuildContext const& place);
/// Fills the place with a placeholder for a group that has only closed tabs, and gives the group to the window.
void PlaceHiddenGroup(TopLevelWindow& window, intrusive_ptr<WorkspaceFrame> const& group, BuildContext const& place);
/// Fills the place with a placeholder that holds only data.
void PlaceClosedTabs(std::vector<TabData> const& tabs, BuildContext const& place);

} // namespace kivworkspace::workspace
