#pragma once

#include <algorithm>
#include <cmath>

namespace kivcore::utility {

/// Maps between the values of a positive range and positions on a logarithmic scale that spans the same range.
template <typename T>
class LogTranslator
{
public:
    constexpr LogTranslator(T minimum, T maximum) : mMinimum(minimum), mMaximum(maximum) {}

    /// The position of a value; a value outside the range lies at the nearer end.
    T ToLinear(T value) const
    {
        T const fraction = std::log(std::clamp(value, mMinimum, mMaximum) / mMinimum) / std::log(mMaximum / mMinimum);
        return mMinimum + (mMaximum - mMinimum) * fraction;
    }

    T FromLinear(T position) const
    {
        return mMinimum * std::pow(mMaximum / mMinimum, (position - mMinimum) / (mMaximum - mMinimum));
    }

private:
    T mMinimum;
    T mMaximum;
};

} // namespace kivcore::utility
