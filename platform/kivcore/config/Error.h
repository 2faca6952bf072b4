#pragma once

#include <kivcore/utility/Strings.h>

#include <exception>
#include <string>
#include <string_view>

namespace kivcore::config {

enum class ErrorLevel
{
    kError = 1
};

/// An error with a localized text for the user, and two numbers for the program: the area that raised it, and the code
/// within that area.
class kiv_exception : public std::exception
{
public:
    kiv_exception(ErrorLevel level, std::u16string text, int number1, int number2);

    /// The text in UTF-8.
    char const* what() const noexcept override { return mNarrowText.c_str(); }

    std::u16string const& GetText() const { return mText; }
    ErrorLevel GetLevel() const { return mLevel; }
    int GetNumber1() const { return mNumber1; }
    int GetNumber2() const { return mNumber2; }

private:
    ErrorLevel mLevel;
    std::u16string mText;
    std::string mNarrowText;
    int mNumber1;
    int mNumber2;
};

/// Throws a `kiv_exception` with the localized text of the key.
[[noreturn]] void ThrowError(ErrorLevel level, std::string_view key, int number1, int number2,
                             utility::Replacements const& replacements = {});

} // namespace kivcore::config
