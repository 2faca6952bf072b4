#pragma once

#include <kivworkspace/savedworkspaces/TabPanelPool.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/utility/RefCountedObject.h>

#include <functional>
#include <string>
#include <vector>

namespace kivcore::proplist {
class PropList;
}

namespace kivworkspace::workspace {

/// What is left of a closed floating window: enough to bring it back when one of its panels is asked for again.
class KIVWORKSPACE_API Workspace::WindowReanimateData : public kivcore::utility::RefCountedObject
{
public:
    /// Records a window that is closing, and takes over its panels that hide when closed.
    explicit WindowReanimateData(TopLevelWindow* window);
    /// Reads what `Save` wrote. The panels to keep come from the pool or from their creators.
    WindowReanimateData(kivcore::proplist::PropList const& record, TabPanelPool& pool, Workspace* workspace);
    ~WindowReanimateData() override;

    void Save(kivcore::proplist::PropList& record) const;

    bool CanReanimate(std::string const& tabType) const;
    bool CanReanimate(intrusive_ptr<TabPanel> const& panel) const;

    /// Opens the window again, showing the tab. False, with nothing changed, when the record does not know the tab,
    /// its layout is unreadable, or no panel can be had for the tab.
    bool Reanimate(Workspace& workspace, std::string const& tabType);
    bool Reanimate(Workspace& workspace, intrusive_ptr<TabPanel> const& panel);

    /// Offers the kept panels to a pool. The record goes on holding them.
    void AppendHiddenTabs(TabPanelPool& pool);
    /// Gives up every kept panel that is no longer in the pool, as it has found a place elsewhere, and takes the
    /// others back out of it.
    void ReclaimHiddenTabs(TabPanelPool& pool);

private:
    void KeepPanelsOf(WorkspaceFrame& group);
    void Keep(intrusive_ptr<TabPanel> const& panel);
    bool RestoreWindow(Workspace& workspace, std::function<bool(TopLevelWindow&)> const& showTab);

    std::vector<std::string> mTabTypes;
    TabPanelPool mPanels;
    std::string mLayout;
    bool mPanelsOnOffer = false;
};

} // namespace kivworkspace::workspace
