#pragma once

#include <kivui/ui/OS_Window.h>

namespace kivui::ui::touch {

/// The setting that changes when a convertible is folded: true for the laptop posture, with its keyboard at hand. A
/// host that learns of it calls `UI_NodeManager::BroadcastSettingChange`.
inline constexpr char kSlateModeSetting[] = "ConvertibleSlateMode";
/// The setting that the layer broadcasts when the keyboard on the screen comes, goes or moves.
inline constexpr char kInputPanelSetting[] = "InputPanel";

/// The system's keyboard on the screen.
class OS_TextInputPanel
{
public:
    bool UI_IsShown() const;
    /// In screen coordinates.
    RectT<int> UI_GetRect() const;
    /// Showing does nothing unless the view that has the focus takes text.
    void UI_Show(bool show);
};

/// Offers the keyboard on the screen while there is no other, and keeps it from covering what is typed into.
class OS_TouchKeyboardManager
{
public:
    /// Null without a window system.
    static OS_TouchKeyboardManager* Get();

    void UI_HandlePhysicalKeyboardChange(bool attached);
    bool HasPhysicalKeyboard() const { return mHasPhysicalKeyboard; }

    /// Lifts a floating window whose focused node the keyboard covers, and puts it back when the keyboard goes.
    void UI_HandleTouchKeyboardChange(bool shown, intrusive_ptr<UI_Node> const& focused,
                                      RectT<int> const& keyboardRect);

private:
    OS_TouchKeyboardManager() = default;

    WeakRef<OS_Window> mLiftedWindow;
    int mLift = 0;
    bool mHasPhysicalKeyboard = true;
};

} // namespace kivui::ui::touch
