#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace kivcore::utility {

/// A random 128-bit identifier; all zeros when default-constructed.
class Guid
{
public:
    static Guid CreateUnique();

    std::string ToString() const;

    std::strong_ordering operator<=>(Guid const&) const = default; // NOLINT(modernize-use-nullptr)

private:
    std::array<std::uint8_t, 16> mBytes{};
};

std::ostream& operator<<(std::ostream& stream, Guid const& id);

} // namespace kivcore::utility
