#pragma once

#include <kivworkspace/Common.h>

#include <kivui/skins/core/ControlState.h>
#include <kivui/skins/core/Utilities.h>

namespace quelm {
class Quelm;
}

namespace kivworkspace::workspace {
class WorkspaceFrameBase;
}

namespace kivui::skins::core {

/// The colours and heights of the panel groups.
template <>
class KIVWORKSPACE_API SkinInterface<kivworkspace::workspace::WorkspaceFrameBase> : public SkinBase
{
public:
    /// The band around the panel of a group without the keyboard focus.
    virtual ui::ThemeColor GetFirstBorderColorID() const = 0;
    /// The band of the group, or the outline of the section, that has the focus.
    virtual ui::ThemeColor GetSecondBorderColorID() const = 0;
    /// The edge strips.
    virtual ui::ThemeColor GetThirdBorderColorID() const { return utilities::GetApplicationBackgroundColorID(); }

    /// The bar of a minimized border element.
    virtual ui::ThemeColor GetHandleColorID() const { return utilities::GetContentBackgroundColorID(); }
    /// That bar under the pointer; in a stack, the outline of the sections and the space below them.
    virtual ui::ThemeColor GetHandleHotColorID() const { return utilities::GetApplicationBackgroundColorID(); }
    virtual void DrawResizeHandle(quelm::Quelm* /*drawer*/, ui::ThemeProvider const& /*theme*/,
                                  ControlStateFlags /*state*/, kivcore::geom::RectT<float> const& /*rect*/,
                                  bool /*minimized*/) const
    {}

    /// In unscaled pixels.
    virtual int GetSmallTabWellHeight() const = 0;
    virtual int GetNormalTabWellHeight() const = 0;
    virtual int GetTablessTabWellHeight() const = 0;
};

} // namespace kivui::skins::core

namespace kivworkspace::workspace {

using WorkspaceFrameSkin = kivui::skins::core::SkinInterface<WorkspaceFrameBase>;

/// The panel groups' skin in a set (null means the default set), or null.
KIVWORKSPACE_API WorkspaceFrameSkin const* GetWorkspaceFrameSkin(kivui::skins::core::SkinSet const* set = nullptr);

} // namespace kivworkspace::workspace
