#pragma once

#include <kivworkspace/panelgroups/WorkspaceFrameSkin.h>

namespace kivworkspace::skins::v4 {

/// The look of the panel groups in "V4".
class KIVWORKSPACE_API V4WorkspaceFrameSkin : public workspace::WorkspaceFrameSkin
{
public:
    std::string GetSkinName() const override { return "kivworkspace::V4WorkspaceFrameSkin"; }

    kivui::ui::ThemeColor GetFirstBorderColorID() const override;
    kivui::ui::ThemeColor GetSecondBorderColorID() const override;
    kivui::ui::ThemeColor GetHandleHotColorID() const override { return kivui::ui::ThemeColor::kV4StackedPanel; }
    void DrawResizeHandle(quelm::Quelm* drawer, kivui::ui::ThemeProvider const& theme,
                          kivui::skins::core::ControlStateFlags state, RectT<float> const& rect,
                          bool minimized) const override;

    int GetSmallTabWellHeight() const override { return 28; }
    int GetNormalTabWellHeight() const override { return 40; }
    int GetTablessTabWellHeight() const override { return 11; }
};

} // namespace kivworkspace::skins::v4
