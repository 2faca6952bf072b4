#pragma once

#include <kivui/controls/UI_ControlView.h>
#include <kivui/ui/UI_WidgetView.h>

namespace kivui::controls {

/// One of the choices of the `UI_RadioGroup` that is its parent. It reports a change when the user chooses it.
class UI_RadioButton : public ui::WithWidget<UI_ControlView>
{
public:
    explicit UI_RadioButton(std::u16string const& text);

private:
    friend class UI_RadioGroup;

    void ShowChosen(bool chosen);
};

/// A view whose children are radio buttons, of which at most one is chosen.
class UI_RadioGroup : public UI_ControlView
{
public:
    /// -1 for none.
    void SetIndex(int index);
    int GetIndex() const { return mIndex; }

private:
    int mIndex = -1;
};

} // namespace kivui::controls
