#pragma once

#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>

namespace kivworkspace::sharedui {

/// Lists the categories of `kivcore::debug::DebugMonitorSource`; an open one shows its live figures. While the panel is
/// visible they are read every "DebugMonitorRefreshInterval" milliseconds, an entry of the debug database.
class KIVWORKSPACE_API DebugMonitorPanel : public workspace::TabPanel
{
public:
    DebugMonitorPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame);
    ~DebugMonitorPanel() override;

    static std::string GetTabType() { return "DebugMonitor"; }
    static std::unique_ptr<workspace::TabCreator> CreateTabCreator();

    void UI_SizeChanged(RectT<float> const& rect) override;

private:
    class DebugMonitorPanelView;

    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;
    void DoSaveStateData(kivcore::proplist::PropList* list) override;
    void DoLoadStateData(kivcore::proplist::PropList* list) override;

    intrusive_ptr<DebugMonitorPanelView> mView;
};

} // namespace kivworkspace::sharedui
