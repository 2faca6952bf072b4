#pragma once

#include <kivcore/utility/SlotList.h>

#include <QProxyStyle>

namespace kivui::qt {

/// Draws Qt's widgets the way the default skin set draws this layer's own controls. Fusion does the rest.
class ThemeStyle final : public QProxyStyle
{
public:
    ThemeStyle();

    /// For as long as the style lives.
    void CallOnThemeChange(void (*function)());

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, QStyleOption const* option, QPainter* painter,
                       QWidget const* widget) const override;
    void drawControl(ControlElement element, QStyleOption const* option, QPainter* painter,
                     QWidget const* widget) const override;
    void drawComplexControl(ComplexControl control, QStyleOptionComplex const* option, QPainter* painter,
                            QWidget const* widget) const override;

    int pixelMetric(PixelMetric metric, QStyleOption const* option, QWidget const* widget) const override;
    int styleHint(StyleHint hint, QStyleOption const* option, QWidget const* widget,
                  QStyleHintReturn* result) const override;
    QSize sizeFromContents(ContentsType type, QStyleOption const* option, QSize const& contents,
                           QWidget const* widget) const override;
    QRect subElementRect(SubElement element, QStyleOption const* option, QWidget const* widget) const override;
    QRect subControlRect(ComplexControl control, QStyleOptionComplex const* option, SubControl part,
                         QWidget const* widget) const override;

private:
    kivcore::utility::SlotList<void()> mSlots;
};

} // namespace kivui::qt
