#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/layout/InsertionType.h>

#include <memory>

namespace quelm {
class Quelm;
}

namespace kivworkspace::workspace {

/// Paints the face of a border element's gripper strip.
struct KIVWORKSPACE_API DrawGripperFace
{
    virtual ~DrawGripperFace() = default;
    virtual void Draw(RectT<float> const& rect, quelm::Quelm* drawer) = 0;
};

/// A gripper face in the plain content background colour.
struct KIVWORKSPACE_API DefaultDrawGripperFace : DrawGripperFace
{
    void Draw(RectT<float> const& rect, quelm::Quelm* drawer) override;
};

/// Mixed into a `TabPanel` that can live in a border bar of a window, as a tool bar or a status bar does.
class KIVWORKSPACE_API WorkspaceBorderElement
{
public:
    enum class BorderElementOrientation
    {
        kHorizontal,
        kVertical
    };

    virtual ~WorkspaceBorderElement() = default;

    virtual std::unique_ptr<DrawGripperFace> GetGripperFaceDrawer() const;
    /// Called before the panel leaves its border. An override must call this one.
    virtual void ConvertToRegularTab();
    /// Called when the panel enters a border, before it is told which.
    virtual void ConvertToBorderElement() {}
    virtual void SetElementOrientation(BorderElementOrientation) {}
    /// Whether the user may tear the panel out of its border.
    virtual bool IsRippable() const { return false; }
    /// Whether the user may minimize the panel to a thin bar.
    virtual bool IsResizeable() const { return false; }

    /// The centre while the panel is a regular tab.
    InsertionType GetBorderElementPosition() const { return mPosition; }
    void SetBorderElementPosition(InsertionType position) { mPosition = position; }

    bool GetIsMinimized() const { return IsResizeable() && mMinimized; }
    /// Only records the state; `TablessWorkspaceFrame::SetIsMinimized` also lays the window out.
    void SetIsMinimized(bool minimized);

private:
    InsertionType mPosition = InsertionType::kCentre;
    bool mMinimized = false;
};

} // namespace kivworkspace::workspace
