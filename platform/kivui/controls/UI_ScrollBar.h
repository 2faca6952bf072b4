#pragma once

#include <kivui/controls/UI_ControlView.h>

#include <optional>

namespace kivui::controls {

/// A vertical scroll bar. Its extent is everything that can be scrolled through, its range the part that shows. The
/// user drags the thumb, turns the wheel, or presses the track to move by a page.
class UI_ScrollBar : public UI_InteractiveControlView
{
public:
    struct Range
    {
        float start = 0;
        float end = 0;

        float Length() const { return end - start; }
        friend bool operator==(Range const&, Range const&) = default;
    };

    UI_ScrollBar();

    /// The bar's width, unscaled.
    static float GetDefaultSize() { return 10; }

    Range const& GetValueExtent() const { return mExtent; }
    void SetValueExtent(Range const& extent);
    Range GetValueRange() const { return {mValue, mValue + mPage}; }
    /// Moves the range into the extent, and shortens one that is longer.
    void SetValueRange(Range const& range);
    /// Moves the start of the range, as far as the extent allows.
    void SetValue(float value);
    float GetMaxValue() const { return mExtent.start + GetTravel(); }

    /// Empty while everything shows.
    RectT<float> GetThumbRect() const;

    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_DoMouseEvent(UI_Node* target, ui::MouseEvent const& event) override;
    bool UI_InvalidateOnMouseOverChange() const override { return true; }

private:
    float GetTravel() const { return mExtent.Length() - mPage; }
    void Press(float y);
    void DragThumb(float y);
    void EndPress();
    void ScrollTo(float value);

    Range mExtent;
    float mValue = 0;
    float mPage = 0;
    /// While the thumb is dragged, how far below its top it is held.
    std::optional<float> mGrabOffset;
};

} // namespace kivui::controls
