#include <kivworkspace/panels/ThreadHistoryView.h>

#include <kivui/skins/core/Utilities.h>
#include <quelm/Quelm.h>

namespace kivworkspace::sharedui {

namespace {

constexpr unsigned kColors[] = {
    0x000000, // black
    0x00ffff, // cyan
    0x00008b, // dark blue
    0x008b8b, // dark cyan
    0xb8860b, // dark goldenrod
    0x006400, // dark green
    0xbdb76b, // dark khaki
    0xff8c00, // dark orange
    0x9932cc, // dark orchid
    0x8fbc8f, // dark sea green
    0xff1493, // deep pink
    0x6b8e23, // olive drab
    0xda70d6, // orchid
    0x4682b4, // steel blue
    0xd2b48c, // tan
    0x008080, // teal
    0xf0f8ff, // alice blue
    0xfaebd7, // antique white
    0x00ffff, // aqua
    0x7fffd4, // aquamarine
    0xf0ffff, // azure
    0xf5f5dc, // beige
    0x0000ff, // blue
    0x8a2be2, // blue violet
    0xa52a2a, // brown
    0xdeb887, // burlywood
    0x5f9ea0, // cadet blue
    0x7fff00, // chartreuse
    0xd2691e, // chocolate
    0xff7f50, // coral
    0x6495ed, // cornflower blue
    0x20b2aa, // light sea green
    0xffdead, // navajo white
    0xffffff, // white
    0xff0000, // red
};

constexpr quelm::ColorRGBA kBlack(0, 0, 0);
constexpr RectT<float> kSwatch(2, 15, 10, 10);
constexpr float kTrackIndent = 14;
constexpr float kNarrowestBar = 0.5f;

quelm::ColorRGBA GetTableColor(std::uint16_t index)
{
    return index < std::size(kColors) ? quelm::ColorRGBA::FromRGB(kColors[index]) : kBlack;
}

} // namespace

void ThreadHistoryView::UI_Draw(quelm::Quelm* drawing) const
{
    RectT<float> const bounds = UI_GetLocalRectF();
    drawing->FillRect(bounds, GetColor(kivui::skins::core::utilities::GetContentBackgroundColorID(GetSkinSet())));
    drawing->FillRect(kSwatch, kBlack);
    drawing->FillRect(kSwatch.Deflated(1, 1), GetTableColor(mRecord.colorIndex));

    RectT<float> track = bounds.Deflated(1, 1);
    track.SetLeft(kTrackIndent);
    if (!track.IsEmpty())
    {
        drawing->FillRect(track, kBlack);
        for (ThreadRecord::Interval const& interval : mRecord.intervals)
            DrawInterval(*drawing, track, interval);
    }
    UI_ControlView::UI_Draw(drawing);
}

void ThreadHistoryView::DrawInterval(quelm::Quelm& drawing, RectT<float> const& track,
                                     ThreadRecord::Interval const& interval) const
{
    auto const toTrack = [&](ThreadRecord::Ticks time) {
        std::int64_t const elapsed =
            std::clamp(static_cast<std::int64_t>(time), mWindowStart, mWindowEnd) - mWindowStart;
        return track.x + track.width * static_cast<float>(elapsed) / static_cast<float>(mWindowEnd - mWindowStart);
    };

    auto const span = RectT<float>::FromEdges(toTrack(interval.start), track.y, toTrack(interval.end), track.Bottom());
    RectT<float> const bar = span.Deflated(interval.inset, interval.inset);
    if (span.width >= kNarrowestBar && !bar.IsEmpty())
        drawing.FillRect(bar, GetTableColor(interval.colorIndex));
}

} // namespace kivworkspace::sharedui
