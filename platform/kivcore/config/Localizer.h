#pragma once

#include <kivcore/utility/Strings.h>

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace kivcore::config {

/// Turns keys of the form "$$$/path/Name=Default text" into text in the user's language. Safe on any thread.
class Localizer
{
public:
    /// From the part of a key before the equals sign, "$$$/path/Name", to its text.
    using Translations = std::map<std::string, std::u16string, std::less<>>;

    static Localizer& Get();

    /// The translation, or else the key's default text. A text that is no key is returned as it is.
    std::u16string GetLocalizedString(std::string_view key) const;

    void SetTranslations(Translations translations);

private:
    mutable std::mutex mMutex;
    Translations mTranslations;
};

/// The localized text of a key, with its placeholders "@0", "@1"... filled.
std::u16string WideLocalizedString(std::string_view key, utility::Replacements const& replacements = {});

} // namespace kivcore::config
