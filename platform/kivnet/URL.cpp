#include <kivnet/URL.h>

#include <kivcore/utility/Strings.h>

#include <curl/curl.h>

#include <memory>

namespace kivnet {
namespace {

constexpr char kMask[] = "***";

class ParsedURL
{
public:
    /// Setting a whole URL a second time resolves it against the first.
    bool Set(CURLUPart part, std::string const& text, unsigned flags = 0)
    {
        return text.find('\0') == text.npos && curl_url_set(mHandle.get(), part, text.c_str(), flags) == CURLUE_OK;
    }

    std::string Get(CURLUPart part, unsigned flags = 0) const
    {
        char* text = nullptr;
        curl_url_get(mHandle.get(), part, &text, flags);
        std::unique_ptr<char, decltype(&curl_free)> const owner(text, curl_free);
        return text ? text : "";
    }

    bool IsHTTP() const
    {
        std::string const scheme = Get(CURLUPART_SCHEME);
        return scheme == "http" || scheme == "https";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> mHandle{curl_url(), curl_url_cleanup};
};

std::optional<std::string> OriginOf(std::string const& url)
{
    ParsedURL parsed;
    if (!parsed.Set(CURLUPART_URL, url))
        return std::nullopt;
    return kivcore::utility::AsciiToUpper(parsed.Get(CURLUPART_SCHEME) + "://" + parsed.Get(CURLUPART_HOST) + ":" +
                                          parsed.Get(CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

} // namespace

bool IsHTTPURL(std::string const& url)
{
    ParsedURL parsed;
    return parsed.Set(CURLUPART_URL, url) && parsed.IsHTTP();
}

std::optional<std::string> ResolveLocation(std::string const& base, std::string const& location)
{
    // Servers do send blanks and bytes outside ASCII in a location, and browsers follow it.
    ParsedURL parsed;
    if (location.empty() || !parsed.Set(CURLUPART_URL, base) ||
        !parsed.Set(CURLUPART_URL, location, CURLU_ALLOW_SPACE | CURLU_URLENCODE) || !parsed.IsHTTP())
        return std::nullopt;
    return parsed.Get(CURLUPART_URL);
}

bool IsSameOrigin(std::string const& first, std::string const& second)
{
    auto const origin = OriginOf(first);
    return origin && origin == OriginOf(second);
}

std::string MaskPassword(std::string const& url)
{
    if (url.find('@') == url.npos)
        return url;

    ParsedURL parsed;
    if (!parsed.Set(CURLUPART_URL, url, CURLU_NON_SUPPORT_SCHEME))
        return kMask;
    if (parsed.Get(CURLUPART_PASSWORD).empty())
        return url;
    parsed.Set(CURLUPART_PASSWORD, kMask);
    return parsed.Get(CURLUPART_URL);
}

} // namespace kivnet
