#pragma once

#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>

#include <kivui/controls/UI_ControlsContainer.h>
#include <kivui/utility/ProgressCategoryContainerViewController.h>

namespace kivworkspace::sharedui {

/// Shows the downloads and other long jobs of the process, and lets the user pause, resume and cancel them.
class KIVWORKSPACE_API ProgressPanel : public workspace::TabPanel
{
public:
    class KIVWORKSPACE_API TabCreator : public workspace::TabCreator
    {
    public:
        TabCreator() : workspace::TabCreator(GetTabType()) {}

        intrusive_ptr<TabPanel> CreateTabPanel(workspace::Workspace* workspace,
                                               workspace::WorkspaceFrameBase* frame) const override;
    };

    static std::string GetTabType() { return "ProgressPanel"; }

    void PopulateFlyoutMenu(kivui::utility::OS_Menu& menu) override;
    bool DoFlyoutMenuCommand(unsigned int command) override;
    void UI_SizeChanged(RectT<float> const& rect) override;

private:
    ProgressPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame, std::u16string const& label,
                  kivui::ui::OS_EventFunction eventFunction);

    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;

    kivui::utility::ProgressCategoryContainerViewController mController;
    intrusive_ptr<kivui::controls::UI_ControlsContainer> mContent;
};

} // namespace kivworkspace::sharedui
