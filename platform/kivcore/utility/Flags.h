#pragma once

#include <initializer_list>
#include <type_traits>

namespace kivcore::utility {

/// A set of bits. `Bit` is an enumeration whose values are single bits, or an unsigned integer type.
template <typename Bit>
class Flags
{
public:
    using Value =
        typename std::conditional_t<std::is_enum_v<Bit>, std::underlying_type<Bit>, std::type_identity<Bit>>::type;

    constexpr Flags() = default;
    constexpr Flags(Bit bit) : mValue(static_cast<Value>(bit)) {}
    constexpr Flags(std::initializer_list<Bit> bits)
    {
        for (Bit const bit : bits)
            Set(bit);
    }

    /// For bits that come from a file.
    static constexpr Flags FromValue(Value value) { return Flags(static_cast<Bit>(value)); }
    constexpr Value GetValue() const { return mValue; }

    /// Whether any of the given bits is set.
    constexpr bool Test(Flags bits) const { return (mValue & bits.mValue) != 0; }
    constexpr bool Any() const { return mValue != 0; }

    constexpr void Set(Flags bits, bool on = true)
    {
        mValue = static_cast<Value>(on ? mValue | bits.mValue : mValue & ~bits.mValue);
    }
    constexpr void Clear(Flags bits) { Set(bits, false); }

    friend constexpr Flags operator|(Flags a, Flags b) { return FromValue(static_cast<Value>(a.mValue | b.mValue)); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromValue(static_cast<Value>(a.mValue & b.mValue)); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Value mValue{};
};

} // namespace kivcore::utility
