/*
 * Puts the text into one shared constant string, so that copies of the object copy no characters.
 */
#include <kivcore/utility/ImmutableString.h>

#include <ostream>

namespace kivcore::utility {

ImmutableString::ImmutableString(std::string text) : mText(std::make_shared<std::string const>(std::move(text))) {}

std::ostream& operator<<(std::ostream& stream, ImmutableString const& text)
{
    return stream << text.view();
}

} // namespace kivcore::utility
