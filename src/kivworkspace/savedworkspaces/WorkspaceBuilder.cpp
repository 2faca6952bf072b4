/*
 * Turns a description of windows, splitters and panel groups into a live arrangement.
 * BuildWorkspace goes through the added windows in order, and BuildWindow has each root builder
 * fill a new tree, which is then installed and laid out. Splitter builders recurse into their
 * sides and frame builders end the recursion by making groups. One panel pool is passed down
 * through all of it, so what is built earlier has first choice of the existing panels.
 */
#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>

#include <kivworkspace/layout/Splitter.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/detail/Rearrangement.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <algorithm>

namespace kivworkspace::workspace {

FrameBuilder::FrameBuilder(std::string tabType) : mVisibleTypes{std::move(tabType)} {}

FrameBuilder::FrameBuilder(std::vector<std::string> tabTypes) : mVisibleTypes(std::move(tabTypes)) {}

void FrameBuilder::AddTab(std::string tabType, bool hidden)
{
    (hidden ? mHiddenTypes : mVisibleTypes).push_back(std::move(tabType));
}

// What the group ends up with decides its form: with a visible tab it is placed as a normal group,
// with hidden tabs alone as a hidden group, and with neither only the data of its closed tabs goes
// into the tree.
void FrameBuilder::Build(Workspace*, TopLevelWindow* window, BuildContext const& context)
{
    intrusive_ptr<WorkspaceFrame> const group = CreatePlainGroup(*window);
    BuildVisibleTabs(*group, context.pool);
    BuildHiddenTabs(*group, context.pool);

    if (group->GetTabCount() > 0)
    {
        PlaceGroup(group, context);
        // The index counts the panels placed, not the types described. If A, B and C are described
        // and B yields no panel, index 2 is cut to 1, which is C. The count is above 0 here, so
        // subtracting 1 cannot wrap around.
        group->BringTabToFront(std::min(mFrontIndex, group->GetTabCount() - 1));
        group->GetFrontTabPanel()->UI_Show(true);
    }
    else if (group->HasHiddenTabs())
        PlaceHiddenGroup(*window, group, context);
    else
        PlaceClosedTabs(group->GetRemovedTabs(), context);
}

void FrameBuilder::BuildVisibleTabs(WorkspaceFrame& group, TabPanelPool& pool) const
{
    for (std::string const& type : mVisibleTypes)
    {
        if (intrusive_ptr<TabPanel> const panel = TakeOrCreateTabPanel(*group.GetWorkspace(), &group, type, pool))
        {
            LoadSavedState(*panel, /*xml=*/{});
            MakeRegularTab(*panel);
            group.AddTab(panel, /*focus=*/true);
        }
    }
}

void FrameBuilder::BuildHiddenTabs(WorkspaceFrame& group, TabPanelPool& pool)
{
    Workspace& workspace = *group.GetWorkspace();
    // The list is moved out first because the loop appends to mHiddenTypes, which would invalidate
    // an iteration over it. Afterwards the member holds just the types that got no panel.
    for (std::string const& type : std::exchange(mHiddenTypes, {}))
    {
        intrusive_ptr<TabPanel> const panel =
            workspace.TabTypeHidesWhenClosed(type) ? TakeOrCreateTabPanel(workspace, &group, type, pool) : nullptr;
        if (panel)
        {
            AddHiddenTab(group, panel);
            LoadSavedState(*panel, /*xml=*/{});
        }
        else
        {
            // A type that does not hide when closed, or that yields no panel, is recorded by name
            // as a removed tab, so the group still knows of it.
            group.AddRemovedTabData(type, {});
            mHiddenTypes.push_back(type);
        }
    }
}

SplitterBuilder::SplitterBuilder(bool vertical) : mVertical(vertical) {}

SplitterBuilder::SplitterBuilder(bool vertical, std::unique_ptr<BuilderBase> first, std::unique_ptr<BuilderBase> second)
    : mVertical(vertical), mChildren{std::move(first), std::move(second)}
{}

void SplitterBuilder::AddElement(std::unique_ptr<BuilderBase> element, bool first)
{
    mChildren[first ? Side::kFirst : Side::kSecond] = std::move(element);
}

void SplitterBuilder::Build(Workspace* workspace, TopLevelWindow* window, BuildContext const& context)
{
    auto& splitter = context.parent.EmplaceChild<Splitter>(context.side, mVertical);
    for (Side const side : kBothSides)
    {
        // The new splitter becomes the parent for both sides, while the pool and the list of
        // groups are passed on unchanged. A side without a builder stays empty.
        if (mChildren[side])
            mChildren[side]->Build(workspace, window, {context.pool, splitter, side, context.groups});
    }
    if (mSplit)
        splitter.SetPlacement(*mSplit);
}

WorkspaceBuilder::WorkspaceBuilder(Workspace& workspace, bool, bool usePropList)
    : mWorkspace(workspace), mUsePropList(usePropList)
{}

WorkspaceBuilder::~WorkspaceBuilder() = default;

void WorkspaceBuilder::AddWindow(std::unique_ptr<BuilderBase> root, RectT<int> const& globalRect,
                                 std::string topBarTabType)
{
    mWindows.push_back({std::move(root), globalRect, std::move(topBarTabType)});
}

void WorkspaceBuilder::BuildWorkspace()
{
    Rearrangement rearrangement(mWorkspace);
    // With the old records gone, windows closed in the previous arrangement can no longer be
    // reopened in the new one.
    mWorkspace.ClearRemovedWindowData();

    for (WindowEntry const& entry : mWindows)
        rearrangement.FillNextWindow(
            [&](TopLevelWindow& window) { BuildWindow(window, entry, rearrangement.GetPool()); });
    rearrangement.RemoveUnusedWindows();
}

void WorkspaceBuilder::BuildWindow(TopLevelWindow& window, WindowEntry const& entry, TabPanelPool& pool)
{
    PlaceWindow(window, entry.globalRect, /*mayOverhang=*/false);

    NewTree tree(window);
    if (entry.root)
        entry.root->Build(&mWorkspace, &window, {pool, *tree.rootHolder, Side::kFirst, tree.groups});
    // The tree is installed even when there is no root builder, which leaves the window with an
    // empty one. It must come after Build, which collects the groups that become the window's
    // children.
    tree.Install();

    if (!entry.topBarTabType.empty())
        window.SetStaticElement(entry.topBarTabType, InsertionType::kTop, /*relayout=*/true);
    // Runs after the top bar is set, so that the bar is part of the layout.
    window.GetLayoutManager()->Layout(window.UI_GetLocalRect(), /*distribute=*/false, /*prepare=*/true,
                                      /*keepPositions=*/true);

    // The main window is not shown from here, and a floating window that received no frames is not
    // shown either.
    if (!window.IsMain() && window.GetFrameCount() > 0)
        window.UI_Show(true);
}

} // namespace kivworkspace::workspace
