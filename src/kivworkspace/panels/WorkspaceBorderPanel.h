#pragma once

#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>

#include <kivui/skins/core/SkinBase.h>

namespace kivworkspace::sharedui {

/// A panel for a border bar, such as a status bar. The host adds its content as the panel's child, and the bar is as
/// large as that child from the window's next layout on. It takes no focus and cannot be torn out.
class KIVWORKSPACE_API WorkspaceBorderPanel : public workspace::TabPanel, public workspace::WorkspaceBorderElement
{
public:
    WorkspaceBorderPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame, bool wantsFocus,
                         std::string tabType, std::u16string const& name,
                         kivui::ui::OS_EventFunction eventFunction = nullptr, bool createWindow = true);

    /// Unscaled. It holds until a child comes, goes or changes its size.
    void SetSnapSize(PointT<int> const& size) { mSnapSize = size; }

    bool IsRippable() const override { return false; }

    void UI_SetLocalRectF(RectT<float> const& rect) override;
    /// The bar shows and hides with the panel.
    void UI_Show(bool show) override;
    void UI_Draw(quelm::Quelm* drawer) const override;
    bool UI_WantsKeyboardFocus() const override { return false; }
    void UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect) override;

protected:
    void ChildAdded(UI_Node& child) override;
    void ChildRemoved(UI_Node& child) override;

private:
    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;
    void OnChildRectChange();

    PointT<int> mSnapSize;
    kivcore::utility::SlotList<void(RectT<float> const&)> mChildSizeSlots;
};

} // namespace kivworkspace::sharedui

/// A skin set that has a skin for the border panel gives it a black background in place of the theme's gradient.
template <>
class KIVWORKSPACE_API kivui::skins::core::SkinInterface<kivworkspace::sharedui::WorkspaceBorderPanel> : public SkinBase
{};
