#pragma once

#include <chrono>
#include <cstdint>

namespace kivcore::threads {

/// A monotonic count of ticks for measuring work, the same on all threads.
class HighPrecisionTime
{
public:
    using Ticks = std::uint64_t;

    static Ticks Now()
    {
        return ConvertFromNanos(static_cast<std::uint64_t>(
            std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count()));
    }

    static constexpr Ticks ConvertFromNanos(std::uint64_t nanoseconds) { return nanoseconds; }
    static constexpr double ConvertToSeconds(Ticks ticks) { return static_cast<double>(ticks) / 1e9; }
};

} // namespace kivcore::threads
