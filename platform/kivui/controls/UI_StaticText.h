#pragma once

#include <kivui/controls/UI_ControlView.h>

#include <quelm/Quelm.h>

namespace kivui::controls {

using ControlAlignment = quelm::TextAlignment;

/// A label. At first it is one left-aligned line in the theme's font and text colour, cut short at its end.
class UI_StaticText : public UI_ControlView
{
public:
    explicit UI_StaticText(std::u16string text = {}) : mText(std::move(text)) {}

    void SetValue(std::u16string text);
    std::u16string const& GetValue() const { return mText; }

    void SetAlignment(ControlAlignment alignment);
    void SetTextTruncation(quelm::Truncation truncation);
    void SetMultiLine(bool multiLine);
    void SetCustomFontSize(float size);
    void SetCustomTextColor(quelm::ColorRGBA const& color);

    /// The width of the text as one line.
    float GetTextWidth() const;
    /// The size that shows all of the text; several lines keep the label's width.
    PointT<float> GetRecommendedSize() const;

    void UI_Draw(quelm::Quelm* drawing) const override;

private:
    quelm::FontP GetFont() const;

    std::u16string mText;
    quelm::TextLayout mLayout;
    std::optional<float> mFontSize;
    std::optional<quelm::ColorRGBA> mColor;
};

} // namespace kivui::controls
