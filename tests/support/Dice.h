#pragma once

#include <kivcore/geom/Geometry.h>

#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

namespace test {

/// Seeded choices. It uses no standard distribution: those differ between libraries, and a seed must mean one sequence.
class Dice
{
public:
    explicit Dice(unsigned seed) : mEngine(seed) {}

    int Below(std::size_t limit) { return static_cast<int>(mEngine() % limit); }
    int Between(int low, int high) { return low + Below(std::max(high - low, 0) + 1); }
    bool OneIn(int count) { return Below(count) == 0; }

    kivcore::geom::PointT<int> In(kivcore::geom::RectT<int> const& rect)
    {
        return {Between(rect.x, rect.Right() - 1), Between(rect.y, rect.Bottom() - 1)};
    }

    template <typename Choices>
    auto Pick(Choices const& choices)
    {
        return *std::next(std::begin(choices), Below(std::size(choices)));
    }

    /// Each choice has a `weight`.
    template <typename Choices>
    auto const& PickByWeight(Choices const& choices)
    {
        int total = 0;
        for (auto const& choice : choices)
            total += choice.weight;

        auto choice = std::begin(choices);
        for (int left = Below(total); left >= choice->weight; ++choice)
            left -= choice->weight;
        return *choice;
    }

private:
    std::mt19937 mEngine;
};

/// How a seeded test is told to run other seeds, or for longer.
inline unsigned NumberFromEnvironment(char const* variable, unsigned fallback)
{
    char const* const text = std::getenv(variable);
    return text ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

} // namespace test
