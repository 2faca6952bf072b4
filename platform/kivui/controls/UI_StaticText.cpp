#include <kivui/controls/UI_StaticText.h>

#include <kivui/skins/core/Utilities.h>

namespace kivui::controls {

void UI_StaticText::SetValue(std::u16string text)
{
    if (text == mText)
        return;
    mText = std::move(text);
    UI_Invalidate();
}

void UI_StaticText::SetAlignment(ControlAlignment alignment)
{
    mLayout.alignment = alignment;
    UI_Invalidate();
}

void UI_StaticText::SetTextTruncation(quelm::Truncation truncation)
{
    mLayout.truncation = truncation;
    UI_Invalidate();
}

void UI_StaticText::SetMultiLine(bool multiLine)
{
    mLayout.multiLine = multiLine;
    UI_Invalidate();
}

void UI_StaticText::SetCustomFontSize(float size)
{
    mFontSize = size;
    UI_Invalidate();
}

void UI_StaticText::SetCustomTextColor(quelm::ColorRGBA const& color)
{
    mColor = color;
    UI_Invalidate();
}

float UI_StaticText::GetTextWidth() const
{
    return GetFont()->MeasureWidth(mText);
}

PointT<float> UI_StaticText::GetRecommendedSize() const
{
    if (!mLayout.multiLine)
        return {std::ceil(GetTextWidth()), GetFont()->GetLineHeight()};

    float const width = UI_GetLocalRectF().width;
    return {width, GetFont()->MeasureHeight(mText, width)};
}

void UI_StaticText::UI_Draw(quelm::Quelm* drawing) const
{
    using skins::core::ColorRole;
    auto const standard =
        skins::core::utilities::GetRoleColor(*this, UI_IsDisabled() ? ColorRole::kDisabledText : ColorRole::kText);
    drawing->DrawText(mText, UI_GetLocalRectF(), *GetFont(), mColor.value_or(standard), mLayout);
}

quelm::FontP UI_StaticText::GetFont() const
{
    ui::Theme const& theme = GetTheme();
    return UI_GetDrawSupplier()->NewFont(theme.GetFontName(ui::FontID::kControl), quelm::FontStyle::kPlain,
                                         mFontSize.value_or(theme.GetFontSize(ui::FontID::kControl)));
}

} // namespace kivui::controls
