#pragma once

#include <kivui/ui/UI_Node.h>

namespace kivui::controls {

class UI_TabWell;

/// The free part of a tab well after its tabs, with the grip by which the whole group is dragged.
class UI_TabWellFlyout : public ui::UI_SubView
{
public:
    explicit UI_TabWellFlyout(UI_TabWell* well);

    /// Where a hand holds the group: where the free part was last pressed, or else its grip.
    RectT<int> GetGlobalGripperRect() const;

    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_DoMouseEvent(UI_Node* target, ui::MouseEvent const& event) override;
    bool UI_InvalidateOnMouseOverChange() const override { return true; }

private:
    RectT<float> GetGripRect() const;

    WeakRef<UI_TabWell> mWell;
    float mPressedAt = -1;
};

} // namespace kivui::controls
