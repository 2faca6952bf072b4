#pragma once

#include <kivworkspace/panelgroups/WorkspaceFrameBase.h>

namespace kivworkspace::workspace {

/// The panel group of a border bar: one panel and no tab well.
class KIVWORKSPACE_API TablessWorkspaceFrame : public WorkspaceFrameBase
{
public:
    TablessWorkspaceFrame(TopLevelWindow* window, RectT<int> const& rect, kivui::ui::DPISelectionType dpi);
    ~TablessWorkspaceFrame() override;

    virtual void AddTab(intrusive_ptr<TabPanel> const& panel);
    virtual void AddTab(std::string const& tabType);
    TabPanel* GetTab() const;
    bool GetIsMinimized() const;
    void SetIsMinimized(bool minimized);
};

} // namespace kivworkspace::workspace
