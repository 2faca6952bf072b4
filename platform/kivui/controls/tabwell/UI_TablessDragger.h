#pragma once

#include <kivui/controls/tabwell/TabItemAction.h>
#include <kivui/ui/UI_Node.h>

#include <optional>

namespace kivui::controls {

/// The gripper of a panel that has no tab: a dotted strip. It reports `TabItemAction::kDragGroup`, with the point of
/// the press, once the pointer has pulled it a little way; so a click does nothing, and a double click is its parent's.
class UI_TablessDragger : public ui::UI_SubView
{
public:
    explicit UI_TablessDragger(TabItemActionCallback actionCallback);

    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_DoMouseEvent(UI_Node* target, ui::MouseEvent const& event) override;
    bool UI_InvalidateOnMouseOverChange() const override { return true; }

private:
    void Pull(PointT<float> const& globalPoint);

    TabItemActionCallback mActionCallback;
    /// In global coordinates.
    std::optional<PointT<float>> mPressPoint;
};

} // namespace kivui::controls
