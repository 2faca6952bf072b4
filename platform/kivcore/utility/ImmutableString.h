#pragma once

#include <compare>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace kivcore::utility {

/// A UTF-8 identifier that is cheap to copy and safe to share between threads. Compares and orders by its text.
class ImmutableString
{
public:
    ImmutableString() = default;
    ImmutableString(char const* text) : ImmutableString(std::string(text)) {}
    ImmutableString(std::string text);

    static ImmutableString CreateDynamic(std::string_view text) { return std::string(text); }

    char const* c_str() const { return view().data(); }
    std::string_view view() const { return mText ? std::string_view(*mText) : std::string_view(""); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return view().empty(); }

    bool operator==(ImmutableString const& other) const { return view() == other.view(); }
    std::strong_ordering operator<=>(ImmutableString const& other) const { return view() <=> other.view(); }

private:
    std::shared_ptr<std::string const> mText;
};

std::ostream& operator<<(std::ostream& stream, ImmutableString const& text);

} // namespace kivcore::utility
