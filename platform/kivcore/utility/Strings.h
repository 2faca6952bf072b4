#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivcore::utility {

/// Whatever is not valid in the source becomes U+FFFD.
std::u16string UTF8to16(std::string_view text);
std::string UTF16to8(std::u16string_view text);
std::u16string AsciiToUTF16(std::string_view text);

std::string AsciiToUpper(std::string_view text);

/// The text without the blanks, tabs and line breaks at its ends.
std::string_view Trim(std::string_view text);

/// The texts for the placeholders "@0" to "@9".
using Replacements = std::vector<std::u16string>;

/// Fills the placeholders in one pass, so that a replacement may itself contain "@1".
std::u16string ReplaceInString(std::u16string_view text, Replacements const& replacements);

/// Shortens a text to at most `maxLength` code units by putting an ellipsis into it. `tailFraction` of what is kept
/// comes from the end of the text. Never splits a surrogate pair.
std::u16string TruncateUIStringInMiddle(std::u16string_view text, std::size_t maxLength, double tailFraction);

/// The shortest text that reads back as the same number, in any locale.
template <typename Number>
std::string NumberToString(Number number)
{
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr};
}

/// The number with a fixed count of decimal places, in any locale.
std::string NumberToString(double number, int decimalPlaces);

/// Nothing unless the whole text, white space at its ends aside, is a number that fits the type.
template <typename Number>
std::optional<Number> StringToNumber(std::string_view text)
{
    text = Trim(text);
    Number number{};
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// A size for people to read, in steps of 1024: "512 bytes", "1.50 MB".
std::u16string NumberToMemoryString(std::uint64_t bytes, int decimalPlaces);

} // namespace kivcore::utility
