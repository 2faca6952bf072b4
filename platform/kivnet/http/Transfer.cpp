#include <kivnet/http/Transfer.h>

#include <kivcore/debug/Trace.h>
#include <kivcore/utility/Strings.h>
#include <kivnet/URL.h>

#include <algorithm>

namespace kivnet::http {
namespace {

using namespace std::string_view_literals;
using kivcore::utility::AsciiToUpper;
using kivcore::utility::StringToNumber;

constexpr int kMaxRedirects = 10;

/// libcurl allocates it anew for every request, so a larger one costs more in page faults than it saves in calls.
constexpr long kReceiveBufferSize = 100L * 1024;

/// An error page is not bound by the range that was asked for, but it is not read without end either.
constexpr std::size_t kMaxErrorPageSize = std::size_t{64} * 1024;

/// How much memory is set aside on a server's word.
constexpr std::size_t kMaxReservation = std::size_t{64} * 1024 * 1024;

bool IsRange(Headers::value_type const& header)
{
    return AsciiToUpper(header.first.view()) == "RANGE";
}

std::optional<std::size_t> ParseRangeLength(std::string_view range)
{
    constexpr std::string_view kUnit = "bytes=";
    std::size_t const dash = range.find('-');
    if (!range.starts_with(kUnit) || dash == range.npos)
        return std::nullopt;

    auto const first = StringToNumber<std::int64_t>(range.substr(kUnit.size(), dash - kUnit.size()));
    auto const last = StringToNumber<std::int64_t>(range.substr(dash + 1));
    if (!first || !last || *last < *first)
        return std::nullopt;
    return static_cast<std::size_t>(*last - *first) + 1;
}

/// With several range headers the server may answer any one of them.
std::optional<std::size_t> LongestRange(Headers const& headers)
{
    std::optional<std::size_t> longest;
    for (auto const& header : headers)
    {
        if (IsRange(header))
            longest = std::max(longest, ParseRangeLength(header.second.view()));
    }
    return longest;
}

curl_slist* MakeHeaderLines(Headers const& headers)
{
    curl_slist* lines = nullptr;
    for (auto const& [name, value] : headers)
    {
        // To libcurl "Name:" means to leave the header out, and "Name;" to send it empty.
        lines = curl_slist_append(lines, (name.str() + (value.empty() ? ";" : ": " + value.str())).c_str());
    }
    return lines;
}

} // namespace

bool Transfer::IsAcceptable(std::string const& url, Headers const& headers)
{
    return IsHTTPURL(url) && std::ranges::all_of(headers, [](auto const& header) {
               auto const& [name, value] = header;
               return !name.empty() && name.view().find_first_of(": \r\n\0"sv) == std::string_view::npos &&
                      value.view().find_first_of("\r\n\0"sv) == std::string_view::npos;
           });
}

Transfer::Transfer(kivcore::utility::Guid const& id, RequestProcessor::Completion completion, std::string url,
                   Headers headers, Configuration const& configuration)
    : mID(id),
      mCompletion(std::move(completion)),
      mURL(std::move(url)),
      mHeaders(std::move(headers)),
      mRedirectsLeft(configuration.followRedirects ? kMaxRedirects : 0),
      mRangeLength(LongestRange(mHeaders))
{}

CURL* Transfer::Prepare(ProcessorOptions const& options, BodyPool& bodies)
{
    mBodies = &bodies;
    mBody.reset();
    mOverran = false;
    mHandle.reset(curl_easy_init());
    mHeaderLines.reset(MakeHeaderLines(mHeaders));

    auto const set = [&](CURLoption option, auto value) { curl_easy_setopt(mHandle.get(), option, value); };
    set(CURLOPT_URL, mURL.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTPHEADER, mHeaderLines.get());
    set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_ERRORBUFFER, mErrorText);
    set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connectTimeOut.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.stallTimeOut.count()));
    // Without this a cancel waits for a name lookup that is under way, and so does every other transfer.
    set(CURLOPT_QUICK_EXIT, 1L);
    if (!options.certificateFile.empty())
        set(CURLOPT_CAINFO, options.certificateFile.c_str());
    return mHandle.get();
}

// libcurl can follow redirects itself, but would take the caller's headers along to any host.
bool Transfer::FollowRedirect(CURLcode outcome)
{
    if (mRedirectsLeft == 0 || !IsAnswered(outcome) || !IsRedirect(GetStatus()))
        return false;

    Headers const headers = GetResponseHeaders();
    auto const location = headers.find(kHEADER_LOCATION);
    auto const target = location == headers.end() ? std::nullopt : ResolveLocation(mURL, location->second.str());
    if (!target)
        return false;

    if (!IsSameOrigin(mURL, *target))
        std::erase_if(mHeaders, std::not_fn(IsRange));
    mURL = *target;
    --mRedirectsLeft;
    return true;
}

ResponsePtr Transfer::TakeResponse(CURLcode outcome)
{
    if (IsAnswered(outcome))
        return boost::make_shared<Response>(Response{GetStatus(), GetResponseHeaders(), std::move(mBody)});

    bool const untrusted = outcome == CURLE_PEER_FAILED_VERIFICATION || outcome == CURLE_SSL_CACERT_BADFILE;
    return MakeResponse(untrusted ? kStatusUntrusted : kStatusNoAnswer,
                        *mErrorText ? mErrorText : curl_easy_strerror(outcome));
}

void Transfer::Complete(ResponsePtr const& response)
{
    try
    {
        mCompletion(mID, response);
    }
    catch (std::exception const& error)
    {
        kivcore::debug::TraceLine("Network", kivcore::debug::kTraceErrors,
                                  std::string("A completion function failed: ") + error.what());
    }
}

std::size_t Transfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) noexcept
{
    try
    {
        return static_cast<Transfer*>(self)->Receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    }
    catch (std::bad_alloc const&)
    {
        return CURL_WRITEFUNC_ERROR;
    }
}

bool Transfer::Receive(std::string_view bytes)
{
    std::size_t const limit = GetBodyLimit();
    if (!mBody)
    {
        curl_off_t announced = -1;
        curl_easy_getinfo(mHandle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        std::size_t const expected = announced >= 0 ? static_cast<std::size_t>(announced) : mRangeLength.value_or(0);
        mBody = mBodies->Take(std::min({expected, limit + 1, kMaxReservation}));
    }

    mBody->append(bytes.substr(0, limit + 1 - mBody->size()));
    mOverran = mBody->size() > limit;
    return !mOverran;
}

std::size_t Transfer::GetBodyLimit() const
{
    if (!mRangeLength)
        return std::string().max_size();
    return IsSuccess(GetStatus()) ? *mRangeLength : kMaxErrorPageSize;
}

StatusCode Transfer::GetStatus() const
{
    long status = kStatusNoAnswer;
    curl_easy_getinfo(mHandle.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<StatusCode>(status);
}

Headers Transfer::GetResponseHeaders() const
{
    constexpr int kLastRequest = -1;
    Headers headers;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(mHandle.get(), CURLH_HEADER, kLastRequest, header));)
        headers.emplace(AsciiToUpper(header->name), std::string(kivcore::utility::Trim(header->value)));
    return headers;
}

} // namespace kivnet::http
