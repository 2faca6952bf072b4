/*
 * Builds the exception, and throws it with a text localized at the time of the throw.
 */
#include <kivcore/config/Error.h>

#include <kivcore/config/Localizer.h>

namespace kivcore::config {

// The narrow text is made from mText, since `text` is already moved from; mText must stay declared
// first.
kiv_exception::kiv_exception(ErrorLevel level, std::u16string text, int number1, int number2)
    : mLevel(level), mText(std::move(text)), mNarrowText(utility::UTF16to8(mText)), mNumber1(number1), mNumber2(number2)
{}

void ThrowError(ErrorLevel level, std::string_view key, int number1, int number2,
                utility::Replacements const& replacements)
{
    throw kiv_exception(level, WideLocalizedString(key, replacements), number1, number2);
}

} // namespace kivcore::config
