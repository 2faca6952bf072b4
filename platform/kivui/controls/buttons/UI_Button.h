#pragma once

#include <kivui/controls/UI_ControlView.h>

namespace kivui::skins::core {
struct ButtonDrawParams;
}

namespace kivui::controls {

/// A button without a face. A press begins an interactive change; the release finishes it and reports the click, or
/// cancels it when the pointer has left the button.
class UI_Button : public UI_InteractiveControlView
{
public:
    UI_Button() = default;

    /// How long, in seconds, a press must last to count as held.
    static float GetDefaultButtonRepeatDelay() { return 0.35f; }

    /// A spring-loaded button, as every button is at first, comes up again. Any other toggles with each click.
    void SetSpringLoaded(bool springLoaded) { mSpringLoaded = springLoaded; }
    bool IsSpringLoaded() const { return mSpringLoaded; }

    /// Makes the press itself the click.
    void SetNotificationOnMouseDown(bool onMouseDown) { mNotifyOnMouseDown = onMouseDown; }

    void SetDownState(bool down);
    bool GetDownState() const { return mDown; }

    /// How far the face moves while the button is down.
    void SetDownOffset(PointT<float> const& offset) { mDownOffset = offset; }
    PointT<float> GetDownOffset() const { return mDownOffset; }

    ControlStateFlags GetControlState() const override;

    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_DoMouseEvent(UI_Node* target, ui::MouseEvent const& event) override;
    bool UI_DoKeyboardEvent(UI_Node* target, ui::KeyboardEvent const& event) override;
    bool UI_InvalidateOnMouseOverChange() const override { return true; }
    void UI_FocusChanged(ui::FocusChangeReason reason) override;

    /// Reports a click to the listeners.
    virtual void SendButtonChangedMessage(ui::ModKeys modKeys);

protected:
    /// Whether the button has no body until it is under the pointer or down.
    virtual bool IsFlat() const { return true; }
    virtual void DrawFace(skins::core::ButtonDrawParams const& /*params*/) const {}

private:
    enum class Press
    {
        kNone,
        kInside,
        kOutside
    };

    void SetPress(Press press);
    void BeginPress(ui::ModKeys modKeys);
    void EndPress(bool clicked, ui::ModKeys modKeys);
    void Click(ui::ModKeys modKeys);

    PointT<float> mDownOffset{0, 1};
    Press mPress = Press::kNone;
    bool mSpringLoaded = true;
    bool mNotifyOnMouseDown = false;
    bool mDown = false;
};

/// A push button with a caption.
class UI_TextButton : public UI_Button
{
public:
    explicit UI_TextButton(std::u16string text = {}) : mText(std::move(text)) {}

    std::u16string const& GetText() const { return mText; }

    bool UI_WantsKeyboardFocus() const override { return true; }

protected:
    bool IsFlat() const override { return false; }
    void DrawFace(skins::core::ButtonDrawParams const& params) const override;

private:
    std::u16string mText;
};

} // namespace kivui::controls
