#include <kivui/controls/widgets/UI_RadioButton.h>

#include <kivui/ui/qt/Connect.h>

#include <QRadioButton>

namespace kivui::controls {

UI_RadioButton::UI_RadioButton(std::u16string const& text)
{
    // Buttons of different groups can share a parent widget, so the toolkit cannot tell which exclude each other.
    auto* const button = new QRadioButton(QString::fromStdU16String(text));
    button->setAutoExclusive(false);
    AdoptWidget(button);

    qt::Connect(button, &QRadioButton::clicked, this, [this] {
        if (auto* const group = dynamic_cast<UI_RadioGroup*>(UI_GetParentNode()))
            group->SetIndex(UI_GetIndex());
        FinishedUserChange();
    });
}

void UI_RadioButton::ShowChosen(bool chosen)
{
    static_cast<QRadioButton*>(GetWidget())->setChecked(chosen);
}

void UI_RadioGroup::SetIndex(int index)
{
    mIndex = index;
    for (auto const& child : GetChildren())
    {
        if (auto* const button = dynamic_cast<UI_RadioButton*>(child.get()))
            button->ShowChosen(button->UI_GetIndex() == index);
    }
}

} // namespace kivui::controls
