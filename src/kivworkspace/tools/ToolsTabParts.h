#pragma once

#include <kivworkspace/workspace/WorkspaceBorderElement.h>

#include <kivui/controls/UI_Divider.h>

namespace kivworkspace::sharedui {

/// The shading of a tool bar over a rectangle's height. Where the drawing supplier has no gradients it is one colour,
/// `flatMix` of the way from the bottom colour to the top one.
quelm::LinearShader MakeBarShader(quelm::Quelm const& drawing, RectT<float> const& rect, quelm::ColorRGBA const& top,
                                  quelm::ColorRGBA const& bottom, float flatMix);

/// The view that holds the tool buttons of a `ToolsTab`.
class KIVWORKSPACE_API ToolsContainer : public kivui::ui::UI_SubView
{
public:
    ToolsContainer();

    void SetInBorder(bool inBorder) { mInBorder = inBorder; }

    void UI_Draw(quelm::Quelm* drawing) const override;

private:
    void DrawBackground(quelm::Quelm* drawing, RectT<float> const& rect) const;

    bool mInBorder = false;
};

/// Paints the gripper of a `ToolsTab` in the colours of the tab's skin.
struct KIVWORKSPACE_API ToolTabDrawGripperFace : workspace::DrawGripperFace
{
    void Draw(RectT<float> const& rect, quelm::Quelm* drawing) override;
};

} // namespace kivworkspace::sharedui

namespace kivworkspace::workspace {

/// The line beside the switcher bar of a `ToolsTab`, drawn by the bar's skin.
class KIVWORKSPACE_API WorkspaceSwitcherSeparator : public kivui::controls::UI_Divider
{
public:
    void UI_Draw(quelm::Quelm* drawing) const override;
};

} // namespace kivworkspace::workspace
