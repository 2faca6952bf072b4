#include <kivcore/utility/ImmutableString.h>

#include <cstring>
#include <ostream>

namespace kivcore::utility {

ImmutableString::ImmutableString(std::string text) : mSize(text.size())
{
    auto const owner = std::make_shared<std::string const>(std::move(text));
    mText = std::shared_ptr<char const>(owner, owner->c_str());
}

ImmutableString ImmutableString::CreateStatic(char const* text)
{
    ImmutableString result;
    result.mText = std::shared_ptr<char const>(std::shared_ptr<void>(), text);
    result.mSize = std::strlen(text);
    return result;
}

std::ostream& operator<<(std::ostream& stream, ImmutableString const& text)
{
    return stream << text.view();
}

} // namespace kivcore::utility
