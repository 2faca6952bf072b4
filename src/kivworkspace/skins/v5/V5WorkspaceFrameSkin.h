#pragma once

#include <kivworkspace/skins/v4/V4WorkspaceFrameSkin.h>

namespace kivworkspace::skins::v5 {

/// The look of the panel groups in "V5".
class KIVWORKSPACE_API V5WorkspaceFrameSkin : public v4::V4WorkspaceFrameSkin
{
public:
    std::string GetSkinName() const override { return "kivworkspace::V5WorkspaceFrameSkin"; }

    kivui::ui::ThemeColor GetHandleHotColorID() const override { return kivui::ui::ThemeColor::kV5StackedPanel; }
};

} // namespace kivworkspace::skins::v5
