#pragma once

#include <kivui/controls/UI_ControlView.h>
#include <kivui/ui/UI_WidgetView.h>

namespace kivui::controls {

/// A one-line edit field. An interactive change begins when it gets the focus or is typed into. Return and the loss of
/// the focus finish the change; Escape cancels it and brings the text back.
class UI_TextEdit : public ui::WithWidget<UI_InteractiveControlView>
{
public:
    UI_TextEdit();

    void SetValue(std::u16string const& text);
    std::u16string GetValue() const;
    void SelectAll();

    bool UI_WantsKeyboardFocus() const override { return true; }
    void UI_FocusChanged(ui::FocusChangeReason reason) override;

private:
    class Widget;

    Widget& GetLineEdit() const;
    void Commit();
    void Revert();

    std::u16string mCommittedText;
};

} // namespace kivui::controls
