/*
 * Looks up translations by the key's path and falls back to the default text within the key;
 * placeholders are filled last, in either text.
 */
#include <kivcore/config/Localizer.h>

#include <kivcore/utility/Immortal.h>

namespace kivcore::config {

Localizer& Localizer::Get()
{
    return utility::Immortal<Localizer>();
}

std::u16string Localizer::GetLocalizedString(std::string_view key) const
{
    if (!key.starts_with("$$$"))
        return utility::UTF8to16(key);

    // "$$$/menu/Open=Open file" is looked up as "$$$/menu/Open" and falls back to "Open file".
    // Without an equals sign the whole key serves as both.
    std::size_t const equalsSign = key.find('=');
    std::scoped_lock const lock(mMutex);
    if (auto const found = mTranslations.find(key.substr(0, equalsSign)); found != mTranslations.end())
        return found->second;
    return utility::UTF8to16(equalsSign == key.npos ? key : key.substr(equalsSign + 1));
}

void Localizer::SetTranslations(Translations translations)
{
    std::scoped_lock const lock(mMutex);
    mTranslations = std::move(translations);
}

std::u16string WideLocalizedString(std::string_view key, utility::Replacements const& replacements)
{
    return utility::ReplaceInString(Localizer::Get().GetLocalizedString(key), replacements);
}

} // namespace kivcore::config
