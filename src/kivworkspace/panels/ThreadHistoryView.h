#pragma once

#include <kivworkspace/Common.h>

#include <kivcore/threads/HighPrecisionTime.h>
#include <kivui/controls/UI_ControlView.h>

namespace kivworkspace::sharedui {

/// What one thread did. Colours are indexes into the table of `ThreadHistoryView`; one outside it draws black.
struct ThreadRecord
{
    using Ticks = kivcore::threads::HighPrecisionTime::Ticks;

    struct Interval
    {
        Ticks start = 0;
        Ticks end = 0;
        std::uint16_t colorIndex = 0;
        /// By how much the bar is smaller than the track, on every side.
        std::uint16_t inset = 0;
    };

    std::string name;
    std::uint16_t colorIndex = 0;
    std::vector<Interval> intervals;
};

/// A thread's colour swatch, and a track with a bar for each of its intervals within a window of time.
class KIVWORKSPACE_API ThreadHistoryView : public kivui::controls::UI_ControlView
{
public:
    /// The window can begin before the clock did.
    ThreadHistoryView(ThreadRecord record, std::int64_t windowStart, std::int64_t windowEnd)
        : mRecord(std::move(record)), mWindowStart(windowStart), mWindowEnd(windowEnd)
    {}

    ThreadRecord const& GetRecord() const { return mRecord; }

    void UI_Draw(quelm::Quelm* drawing) const override;

private:
    void DrawInterval(quelm::Quelm& drawing, RectT<float> const& track, ThreadRecord::Interval const& interval) const;

    ThreadRecord mRecord;
    std::int64_t mWindowStart;
    std::int64_t mWindowEnd;
};

} // namespace kivworkspace::sharedui
