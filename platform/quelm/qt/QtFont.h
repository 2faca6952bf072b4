#pragma once

#include <quelm/Supplier.h>

#include <QFont>
#include <QFontMetricsF>
#include <QStaticText>

#include <map>

namespace quelm::qt {

QString ToQString(std::u16string_view text);

/// A font that keeps the lines that it has shaped: shaping costs far more than drawing, and labels rarely change.
class QtFont final : public Font
{
public:
    struct Line
    {
        QStaticText glyphs;
        float width = 0;
    };

    QtFont(std::u16string const& family, FontStyle style, float size);

    float GetLineHeight() const override;
    float MeasureWidth(std::u16string_view text) const override;
    float MeasureHeight(std::u16string_view text, float width) const override;

    QFont const& GetQFont() const { return mFont; }
    /// How far below the top of a line the middle of a capital letter lies.
    float GetCapitalMiddle() const { return mCapitalMiddle; }
    /// The text, shortened to the width. Valid until the font is used again.
    Line const& Fit(std::u16string_view text, float width, Truncation truncation) const;

private:
    /// A whole line, and the shortened form that was last asked for.
    struct Entry
    {
        Line whole;
        Line shortened;
        float shortenedTo = -1;
        Truncation truncation = Truncation::kNone;
    };

    Entry& Find(std::u16string_view text) const;
    Line Shape(QString const& text) const;

    QFont mFont;
    QFontMetricsF mMetrics;
    float mCapitalMiddle;
    mutable std::map<std::u16string, Entry, std::less<>> mLines;
};

} // namespace quelm::qt
