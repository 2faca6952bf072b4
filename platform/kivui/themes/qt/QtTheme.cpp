/*
 * Carries the colours and font of the theme over to Qt's application-wide palette, font and style.
 * The first call of `ApplyThemeToApplication` installs a `ThemeStyle` and registers
 * `ApplyColorsAndFont` with it for theme changes. Each run of that function builds the palette and
 * font afresh from the current theme and UI scale, then repaints the top-level windows.
 */
#include <kivui/themes/qt/QtTheme.h>

#include <kivui/skins/core/Utilities.h>
#include <kivui/themes/qt/ThemeStyle.h>
#include <kivui/ui/UI_NodeManager.h>

#include <quelm/qt/PainterQuelm.h>
#include <quelm/qt/QtFont.h>

#include <QApplication>
#include <QPointer>
#include <QToolTip>

namespace kivui::qt {

namespace {

using skins::core::ColorRole;

QColor ColorOf(ColorRole role)
{
    return quelm::qt::ToQColor(skins::core::utilities::GetRoleColor(role));
}

QPalette MakePalette()
{
    constexpr std::pair<QPalette::ColorRole, ColorRole> kRoles[] = {
        {QPalette::Window, ColorRole::kContentBackground},
        {QPalette::WindowText, ColorRole::kText},
        {QPalette::Base, ColorRole::kFieldBackground},
        {QPalette::AlternateBase, ColorRole::kContentBackground},
        {QPalette::Text, ColorRole::kText},
        {QPalette::PlaceholderText, ColorRole::kDisabledText},
        {QPalette::BrightText, ColorRole::kStrongText},
        {QPalette::Button, ColorRole::kControl},
        {QPalette::ButtonText, ColorRole::kText},
        {QPalette::Light, ColorRole::kControlHot},
        {QPalette::Midlight, ColorRole::kControl},
        {QPalette::Mid, ColorRole::kBorder},
        {QPalette::Dark, ColorRole::kDivider},
        {QPalette::Shadow, ColorRole::kApplicationBackground},
        {QPalette::Highlight, ColorRole::kSelection},
        {QPalette::HighlightedText, ColorRole::kStrongText},
        {QPalette::Link, ColorRole::kAccentText},
        {QPalette::LinkVisited, ColorRole::kAccentText},
        {QPalette::ToolTipBase, ColorRole::kMenuBackground},
        {QPalette::ToolTipText, ColorRole::kText},
    };

    QPalette palette;
    for (auto const& [qtRole, role] : kRoles)
        palette.setColor(qtRole, ColorOf(role));
    // `setColor` without a group writes all groups, so the disabled colours have to come after the
    // loop above or they would be overwritten.
    for (auto const qtRole : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, qtRole, ColorOf(ColorRole::kDisabledText));
    return palette;
}

QFont MakeFont()
{
    // A control font of 12 at a UI scale of 1.5 becomes 18 pixels.
    float const size = ui::GetFontSize(ui::FontID::kControl) * ui::UI_NodeManager::Get().GetScaleFactor();
    return quelm::qt::QtFont(ui::GetFontName(ui::FontID::kControl), quelm::FontStyle::kPlain, size).GetQFont();
}

void ApplyColorsAndFont()
{
    QPalette const palette = MakePalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);

    QFont const font = MakeFont();
    // Setting the font makes widgets take note and lay themselves out again, which a mere change
    // of colours does not need.
    if (QApplication::font() != font)
    {
        QApplication::setFont(font);
        QToolTip::setFont(font);
    }

    // The style draws with colours that the palette has no role for.
    for (QWidget* const window : QApplication::topLevelWidgets())
        window->update();
}

} // namespace

void ApplyThemeToApplication()
{
    // Qt owns an installed style and deletes it when another replaces it. The pointer then turns
    // null, and the next call installs a new one.
    static QPointer<ThemeStyle> style;
    if (!style)
    {
        style = new ThemeStyle;
        QApplication::setStyle(style);
        // Registered once for each style, so repeated calls do not pile up listeners.
        style->CallOnThemeChange(ApplyColorsAndFont);
    }
    // The listener runs only on later changes; this covers the present state.
    ApplyColorsAndFont();
}

} // namespace kivui::qt
