/*
 * Gathers a workspace's panels into one list and hands them out again by tab type.
 * CollectAllTabPanels empties the groups that belong to each window's arrangement, then has the
 * workspace add its hidden panels, which reaches CollectHiddenTabs for each window.
 * TakeOrCreateTabPanel later draws on that list and turns to a creator when no pooled panel fits.
 */
#include <kivworkspace/savedworkspaces/TabPanelPool.h>

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <algorithm>

namespace kivworkspace::workspace {

void CollectAllTabPanels(Workspace& workspace, TabPanelPool& pool)
{
    for (intrusive_ptr<TopLevelWindow> const& window : workspace.GetTopLevelWindows())
    {
        for (auto const children = window->GetChildren(); auto const& child : children)
        {
            auto* const group = dynamic_cast<WorkspaceFrameBase*>(child.get());
            if (!group || !window->IsPartOfArrangement(*group))
                continue;
            // Detaching moves the next tab to index 0, so the count is read once and the first tab
            // taken that many times, which keeps the tab order.
            for (unsigned left = group->GetTabCount(); left > 0; --left)
                pool.push_back(group->DetachTabPanel(0));
        }
    }
    workspace.FindAllHiddenTabs(pool);
}

void CollectHiddenTabs(TopLevelWindow& window, TabPanelPool& pool)
{
    for (TopLevelWindow::FrameList const& groups : {window.GetFrames(), window.GetHiddenFrames()})
    {
        for (intrusive_ptr<WorkspaceFrame> const& group : groups)
        {
            group->DetachHiddenTabs();
            pool.insert(pool.end(), group->HiddenTabsBegin(), group->HiddenTabsEnd());
            // The pool has its own references by now, so the panels outlive the group's list.
            group->DestroyHiddenTabs();
        }
    }
}

intrusive_ptr<TabPanel> TakeOrCreateTabPanel(Workspace& workspace, WorkspaceFrameBase* group,
                                             std::string const& tabType, TabPanelPool& pool)
{
    auto const pooled = std::ranges::find(pool, tabType, [](auto const& panel) { return panel->GetTabType(); });
    if (pooled != pool.end())
    {
        // The pointer is copied first because erasing destroys the list node that holds it.
        intrusive_ptr<TabPanel> panel = *pooled;
        pool.erase(pooled);
        return panel;
    }

    TabCreator const* const creator = workspace.FindCreator(tabType);
    return creator ? creator->CreateTabPanel(&workspace, group) : nullptr;
}

} // namespace kivworkspace::workspace
