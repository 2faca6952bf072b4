/*
 * Wraps a spin box without buttons as a number field, and reports each new value from the user as
 * a complete change.
 */
#include <kivui/controls/widgets/UI_HotTextNumber.h>

#include <kivui/ui/qt/Connect.h>

#include <QDoubleSpinBox>

namespace kivui::controls {

UI_HotTextNumber::UI_HotTextNumber(Format const& format)
{
    auto* const field = new QDoubleSpinBox;
    field->setLocale(QLocale::c());
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Typing is reported when it is finished, not at every key.
    field->setKeyboardTracking(false);
    field->setDecimals(format.decimalPlaces);
    field->setRange(format.minimum, format.maximum);
    field->setSingleStep(format.step);
    field->setSuffix(QString::fromStdU16String(format.unit));
    AdoptWidget(field);
    // The range may have moved the first value: with a minimum of 5 it is 5, not 0.
    mValue = field->value();

    qt::Connect(field, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (std::exchange(mValue, value) == value)
            return;
        ContinueInteractiveChange();
        FinishedUserChange();
    });
}

void UI_HotTextNumber::SetValue(double value)
{
    auto* const field = static_cast<QDoubleSpinBox*>(GetWidget());
    // Clamped and stored here because the blocked signal will not update `mValue`.
    mValue = std::clamp(value, field->minimum(), field->maximum());
    QSignalBlocker const silence(field);
    field->setValue(mValue);
}

} // namespace kivui::controls
