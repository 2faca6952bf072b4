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

    /// Refers to a text that lives as long as the program, without copying it.
    static ImmutableString CreateStatic(char const* text);
    static ImmutableString CreateDynamic(std::string_view text) { return std::string(text); }

    char const* c_str() const { return mText ? mText.get() : ""; }
    std::string_view view() const { return mText ? std::string_view(mText.get(), mSize) : std::string_view(""); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return view().empty(); }

    bool operator==(ImmutableString const& other) const { return view() == other.view(); }
    std::strong_ordering operator<=>(ImmutableString const& other) const { return view() <=> other.view(); }

private:
    std::shared_ptr<char const> mText;
    std::size_t mSize = 0;
};

std::ostream& operator<<(std::ostream& stream, ImmutableString const& text);

} // namespace kivcore::utility
