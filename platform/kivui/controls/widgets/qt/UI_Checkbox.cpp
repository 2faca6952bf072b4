/*
 * Wraps the toolkit's check box and reports the user's clicks as finished changes.
 */
#include <kivui/controls/widgets/UI_Checkbox.h>

#include <kivui/ui/qt/Connect.h>

#include <QCheckBox>

namespace kivui::controls {

UI_Checkbox::UI_Checkbox()
{
    auto* const box = new QCheckBox;
    AdoptWidget(box);
    // `clicked` is not sent for `setChecked`, so `SetValue` does not report a change.
    qt::Connect(box, &QCheckBox::clicked, this, [this] { FinishedUserChange(); });
}

void UI_Checkbox::SetValue(bool ticked)
{
    static_cast<QCheckBox*>(GetWidget())->setChecked(ticked);
}

bool UI_Checkbox::GetValue() const
{
    return static_cast<QCheckBox const*>(GetWidget())->isChecked();
}

} // namespace kivui::controls
