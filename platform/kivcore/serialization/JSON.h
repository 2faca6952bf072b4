#pragma once

#include <boost/any.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kivcore::serialization {

/// A JSON value: empty for null, or a `bool`, `std::int64_t`, `std::uint64_t`, `double`, UTF-8 `std::string`, `Array`
/// or `Object`. Using one as what it is not raises `boost::bad_any_cast`.
using Variant = boost::any;
using Array = std::vector<Variant>;
using Object = std::map<std::string, Variant, std::less<>>;

/// Text that is not JSON, or is nested absurdly deep, raises a `config::kiv_exception`.
Variant JSONParse(std::string_view text);
std::string GetJSONUTF8String(Variant const& value, bool indent);

void AddToObject(Variant& object, std::string key, Variant value);
void AppendToArray(Variant& array, Variant value);

/// Null when the object has no such member.
Variant const* GetVariantInObject(Variant const& object, std::string_view key);

/// Widens a number to its JSON kind, and takes anything that makes a `std::string`.
template <typename T>
Variant ToVariant(T const& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_integral_v<T>)
        return static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value);
    else
        return std::string(value);
}

/// Any number reads as a floating-point type, and an integer as any integer type that it fits.
template <typename T>
T FromVariant(Variant const& value)
{
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    {
        auto const narrow = [](auto integer) {
            if constexpr (std::is_integral_v<T>)
            {
                if (!std::in_range<T>(integer))
                    throw boost::bad_any_cast();
            }
            return static_cast<T>(integer);
        };
        if (auto const* integer = boost::any_cast<std::int64_t>(&value))
            return narrow(*integer);
        if (auto const* integer = boost::any_cast<std::uint64_t>(&value))
            return narrow(*integer);
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(boost::any_cast<double>(value));
        else
            throw boost::bad_any_cast();
    }
    else
    {
        return boost::any_cast<T>(value);
    }
}

} // namespace kivcore::serialization
