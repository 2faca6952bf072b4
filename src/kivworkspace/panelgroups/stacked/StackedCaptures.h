#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/Captures.h>

#include <optional>

namespace kivui::controls {
class UI_ScrollBar;
}

namespace kivworkspace::workspace {

class FrameChild;
class StackedWorkspaceFrame;

/// Follows a press on a section's header. A click toggles the section, a drag up or down moves it among the others, and
/// a drag out of the column becomes a docking drag of its panel.
class StackedTabReorderMouseCapture : public kivui::ui::InputCapture
{
public:
    /// `wasOpen` is the section's state from before the press.
    StackedTabReorderMouseCapture(kivui::ui::UI_Node* window, kivui::ui::MouseEvent const& press, FrameChild* section,
                                  bool wasOpen);

    bool DoMouseEvent(kivui::ui::MouseEvent const& event) override;
    void End() override;

private:
    StackedWorkspaceFrame* GetFrame() const;

    void Drag(kivui::ui::MouseEvent const& event);
    bool IsBesideColumn(PointT<float> const& point) const;
    bool IsBeyondColumnEnd(PointT<float> const& point) const;
    void Reorder(PointT<float> const& point);
    void AutoScroll(float yInWindow);
    void HandOverToDocking();
    RectT<float> GetSectionGlobalRect() const;

    kivcore::utility::WeakRef<FrameChild> mSection;
    /// In global coordinates.
    PointT<float> mStartPoint;
    PointT<float> mPreviousPoint;
    bool mWasOpen;
    bool mStarted = false;
    bool mMoved = false;
};

/// Follows a press on a section's gripper, and gives the section a new height at every move.
class StackedTabHeightMouseCapture : public kivui::ui::InputCapture
{
public:
    StackedTabHeightMouseCapture(kivui::ui::UI_Node* window, kivui::ui::MouseEvent const& press, FrameChild* section);

    bool DoMouseEvent(kivui::ui::MouseEvent const& event) override;

private:
    void Resize(FrameChild& section, float globalY) const;

    kivcore::utility::WeakRef<FrameChild> mSection;
    float mStartHeight;
    float mStartY;
};

/// Keeps the wheel on a stack's scroll bar while it goes on turning, whatever panel scrolls under the pointer.
class StackedWheelScrollCapture : public kivui::ui::InputCapture
{
public:
    StackedWheelScrollCapture(kivui::controls::UI_ScrollBar* scrollBar, kivui::ui::MouseEvent const& event);

    void Begin() override;
    void End() override;
    bool DoTimerNotify(int id) override;
    bool DoMouseEvent(kivui::ui::MouseEvent const& event) override;

private:
    void RestartTimer();
    void StopTimer();
    bool IsOverGroup(kivui::ui::MouseEvent const& event) const;

    std::optional<int> mTimerID;
};

/// Has a stack's content follow a finger, and leaves it where the finger lifts.
class StackedGestureScrollCapture : public kivui::ui::GestureCapture
{
public:
    StackedGestureScrollCapture(StackedWorkspaceFrame* frame, kivui::ui::GestureEvent const& event);

    bool DoGestureEvent(kivui::ui::GestureEvent const& event) override;
};

} // namespace kivworkspace::workspace
