#include <kivcore/utility/Strings.h>

#include <boost/locale/utf.hpp>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace kivcore::utility {
namespace {

namespace utf = boost::locale::utf;

constexpr utf::code_point kReplacementCharacter = 0xFFFD;
constexpr char16_t kEllipsis = u'\u2026';

template <typename To, typename From>
std::basic_string<To> Transcode(std::basic_string_view<From> text)
{
    std::basic_string<To> result;
    result.reserve(text.size());
    for (auto position = text.begin(); position != text.end();)
    {
        auto const start = position;
        utf::code_point character = utf::utf_traits<From>::decode(position, text.end());
        if (!utf::is_valid_codepoint(character))
        {
            // The decoder has also consumed the unit that gave the fault away, which may be a good one.
            position = start + 1;
            character = kReplacementCharacter;
        }
        utf::utf_traits<To>::encode(character, std::back_inserter(result));
    }
    return result;
}

bool IsInsideSurrogatePair(std::u16string_view text, std::size_t position)
{
    return position > 0 && position < text.size() && utf::utf_traits<char16_t>::is_trail(text[position]);
}

} // namespace

std::u16string UTF8to16(std::string_view text)
{
    return Transcode<char16_t>(text);
}

std::string UTF16to8(std::u16string_view text)
{
    return Transcode<char>(text);
}

std::u16string AsciiToUTF16(std::string_view text)
{
    return UTF8to16(text);
}

std::string AsciiToUpper(std::string_view text)
{
    std::string result(text);
    for (char& character : result)
    {
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    }
    return result;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::u16string ReplaceInString(std::u16string_view text, Replacements const& replacements)
{
    constexpr std::size_t kDigitCount = 10;
    std::size_t const count = std::min(replacements.size(), kDigitCount);
    std::u16string result;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        bool const isPlaceholder =
            text[i] == u'@' && i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] < u'0' + count;
        if (isPlaceholder)
            result += replacements[text[++i] - u'0'];
        else
            result += text[i];
    }
    return result;
}

std::u16string TruncateUIStringInMiddle(std::u16string_view text, std::size_t maxLength, double tailFraction)
{
    if (text.size() <= maxLength || maxLength == 0)
        return std::u16string(text.substr(0, maxLength));

    std::size_t const kept = maxLength - 1;
    auto const tailLength = static_cast<std::size_t>(static_cast<double>(kept) * std::clamp(tailFraction, 0.0, 1.0));
    std::size_t headEnd = kept - tailLength;
    std::size_t tailStart = text.size() - tailLength;
    if (IsInsideSurrogatePair(text, headEnd))
        --headEnd;
    if (IsInsideSurrogatePair(text, tailStart))
        ++tailStart;
    return std::u16string(text.substr(0, headEnd)).append(1, kEllipsis).append(text.substr(tailStart));
}

std::string NumberToString(double number, int decimalPlaces)
{
    // With its sign and the decimal point.
    constexpr int kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 3;
    decimalPlaces = std::max(decimalPlaces, 0);
    std::string text(kLongestWholePart + decimalPlaces, '\0');
    char const* end =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed, decimalPlaces).ptr;
    text.resize(end - text.data());
    return text;
}

std::u16string NumberToMemoryString(std::uint64_t bytes, int decimalPlaces)
{
    constexpr std::array kUnits{" bytes", " KB", " MB", " GB", " TB"};
    constexpr double kUnitRatio = 1024;
    auto amount = static_cast<double>(bytes);
    std::size_t unit = 0;
    for (; amount >= kUnitRatio && unit + 1 < kUnits.size(); ++unit)
        amount /= kUnitRatio;
    return AsciiToUTF16(NumberToString(amount, unit == 0 ? 0 : decimalPlaces) + kUnits[unit]);
}

} // namespace kivcore::utility
