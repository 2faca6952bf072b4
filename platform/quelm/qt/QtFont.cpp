#include <quelm/qt/QtFont.h>

namespace quelm::qt {

namespace {

constexpr std::size_t kMaxKeptLines = 1024;

/// Callers round the widths that they measure; text must not be cut for that.
constexpr float kFitTolerance = 0.5f;

QFont MakeQFont(std::u16string const& family, FontStyle style, float size)
{
    QFont font;
    font.setFamilies({ToQString(family), font.family()});
    font.setPixelSize(std::max(1, kivcore::geom::RoundToInt(size)));
    font.setWeight(style == FontStyle::kBold ? QFont::DemiBold
                                             : (style == FontStyle::kMedium ? QFont::Medium : QFont::Normal));
    // Text that is hinted across would not keep its width under a scale.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

Qt::TextElideMode ToElideMode(Truncation truncation)
{
    return truncation == Truncation::kStart ? Qt::ElideLeft
                                            : (truncation == Truncation::kMiddle ? Qt::ElideMiddle : Qt::ElideRight);
}

} // namespace

QString ToQString(std::u16string_view text)
{
    return QStringView(text).toString();
}

QtFont::QtFont(std::u16string const& family, FontStyle style, float size)
    : mFont(MakeQFont(family, style, size)),
      mMetrics(mFont),
      mCapitalMiddle(static_cast<float>(mMetrics.ascent() - mMetrics.capHeight() / 2))
{}

float QtFont::GetLineHeight() const
{
    return static_cast<float>(std::ceil(mMetrics.height()));
}

float QtFont::MeasureWidth(std::u16string_view text) const
{
    return Find(text).whole.width;
}

float QtFont::MeasureHeight(std::u16string_view text, float width) const
{
    QRectF const column(0, 0, std::max(width, 1.0f), 0);
    return static_cast<float>(std::ceil(mMetrics.boundingRect(column, Qt::TextWordWrap, ToQString(text)).height()));
}

QtFont::Line const& QtFont::Fit(std::u16string_view text, float width, Truncation truncation) const
{
    Entry& entry = Find(text);
    if (truncation == Truncation::kNone || entry.whole.width <= width + kFitTolerance)
        return entry.whole;

    if (entry.shortenedTo != width || entry.truncation != truncation)
    {
        entry.shortened = Shape(mMetrics.elidedText(entry.whole.glyphs.text(), ToElideMode(truncation), width));
        entry.shortenedTo = width;
        entry.truncation = truncation;
    }
    return entry.shortened;
}

QtFont::Entry& QtFont::Find(std::u16string_view text) const
{
    if (auto const found = mLines.find(text); found != mLines.end())
        return found->second;

    if (mLines.size() >= kMaxKeptLines)
        mLines.clear();
    return mLines.emplace(text, Entry{Shape(ToQString(text).replace(u'\n', u' '))}).first->second;
}

QtFont::Line QtFont::Shape(QString const& text) const
{
    Line line{QStaticText(text), static_cast<float>(mMetrics.horizontalAdvance(text))};
    line.glyphs.setTextFormat(Qt::PlainText);
    return line;
}

} // namespace quelm::qt
