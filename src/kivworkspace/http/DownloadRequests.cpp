/*
 * Learns a remote file's size by asking for one byte, fetches its chunks as ranges and judges the
 * answers. Each request has a deferred, which the answer's handler fires through `Settle`, where
 * an exception becomes a failure that the waiting chain can see. A redirect of the size probe
 * fires nothing and passes the same deferred on to the next hop. The handler of a chunk checks
 * only for success and a body; whether these are the right bytes is decided by `CheckChunk`, which
 * needs the `AssetMeta` from the probe.
 */
#include <kivworkspace/http/DownloadRequests.h>

#include <kivworkspace/http/DownloadTrace.h>

#include <kivcore/utility/Strings.h>
#include <kivnet/URL.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace kivworkspace::http {
namespace {

using kivcore::utility::AsciiToUpper;
using kivcore::utility::Guid;
using kivcore::utility::ImmutableString;
using kivcore::utility::Trim;
using kivnet::ResponsePtr;
using twisted::defer_ptr;
using twisted::message_failure;
using twisted::result_ptr;

constexpr char kHeaderRange[] = "RANGE";
constexpr char kHeaderContentRange[] = "CONTENT-RANGE";
constexpr kivnet::StatusCode kStatusPartialContent = 206;
constexpr int kMaxProbeRedirects = 3;

std::string ToText(ByteRange range)
{
    return std::to_string(range.first) + "-" + std::to_string(range.last);
}

kivnet::Headers WithRange(kivnet::Headers headers, ByteRange range)
{
    headers.emplace(kHeaderRange, "bytes=" + ToText(range));
    return headers;
}

/// The number that the text begins with; 0 for none, a negative one, or one above 63 bits.
std::uint64_t ParseSize(std::string_view text)
{
    text = Trim(text);
    std::int64_t size = 0;
    // An error, overflow included, leaves `size` at the 0 it starts with. Text after the number is
    // ignored, so "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), size);
    return static_cast<std::uint64_t>(std::max<std::int64_t>(size, 0));
}

/// The total of "bytes 0-0/1234".
std::uint64_t ParseTotal(std::string_view contentRange)
{
    std::size_t const slash = contentRange.find('/');
    bool const hasOneSlash = slash != contentRange.npos && slash == contentRange.rfind('/');
    return hasOneSlash ? ParseSize(contentRange.substr(slash + 1)) : 0;
}

/// What a partial answer says that it holds: "bytes 4-7/13", or "bytes 4-7/*" when the server does not know the total.
struct ContentRange
{
    ByteRange range;
    std::optional<std::uint64_t> total;
};

/// The whole text is a number, with no sign or blank in it.
std::optional<std::uint64_t> ParseDigits(std::string_view text)
{
    std::uint64_t number = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // For "12x" the parse succeeds but stops at the x, so the end has to be checked as well. An
    // empty text is an error by itself.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<ContentRange> ParseContentRange(std::string_view text)
{
    constexpr std::string_view kUnit = "BYTES ";
    text = Trim(text);
    // Compared in upper case, so that "bytes" and "Bytes" both match. The blank after the unit is
    // required.
    if (AsciiToUpper(text.substr(0, kUnit.size())) != kUnit)
        return std::nullopt;
    // The match above proves that the text is at least this long, which `remove_prefix` demands.
    text.remove_prefix(kUnit.size());

    std::size_t const dash = text.find('-');
    std::size_t const slash = text.find('/');
    // With the dash before the slash, the length `slash - dash - 1` below cannot wrap around. In
    // "4-7/13" they are at 1 and 3, which leaves one character, the "7".
    if (dash == text.npos || slash == text.npos || dash > slash)
        return std::nullopt;
    auto const first = ParseDigits(text.substr(0, dash));
    auto const last = ParseDigits(text.substr(dash + 1, slash - dash - 1));
    std::string_view const totalText = text.substr(slash + 1);
    std::optional<std::uint64_t> total;
    // Only "*" leaves `total` empty and goes on; a total that is not a number rejects the whole
    // header.
    if (totalText != "*" && !(total = ParseDigits(totalText)))
        return std::nullopt;
    // Both ends are included, so the last byte must lie below the total: 4-7/13 passes, 4-7/7 does
    // not.
    if (!first || !last || *first > *last || (total && *last >= *total))
        return std::nullopt;
    return ContentRange{{*first, *last}, total};
}

/// Traces the answer and fires the deferred with what `read` makes of it, unless that is null.
template <typename Read>
void Settle(defer_ptr const& deferred, std::string const& label, Guid const& id, kivnet::Response const& response,
            Read const& read)
{
    result_ptr outcome;
    try
    {
        TraceResponse(label, id, response);
        outcome = read();
    }
    catch (std::exception const& error)
    {
        TraceDownload<kTraceErrors>(
            [&] { return label + ": Unexpected error: " + error.what() + ", requestUID: " + id.ToString(); });
        outcome = message_failure::create(error.what());
    }
    // Fired outside the `try`, so an exception out of `callback` is not caught here and cannot
    // lead to a second firing of the same deferred.
    if (outcome)
        deferred->callback(outcome);
}

/// One hop of the size probe.
struct Probe
{
    RequestChannelPtr channel;
    defer_ptr deferred;
    // The address of this hop. The next redirect is resolved against it, not against the first
    // address.
    ImmutableString url;
    int redirects = 0;
};

// Declared ahead because the calls form a circle: an answer may be a redirect, which sends another
// probe.
void SendProbe(Probe const& probe, Guid const& id, kivnet::Headers const& headers);

void FollowRedirect(Probe probe, Guid const& id, kivnet::Response const& response)
{
    // `probe` is a copy, so the count belongs to this hop. The third redirect makes it 3 and is
    // followed; the fourth makes it 4 and throws, which `Settle` reports through the deferred.
    if (++probe.redirects > kMaxProbeRedirects)
        throw std::runtime_error("too many redirects");

    auto const target = kivnet::ResolveLocation(probe.url.str(), GetHeader(response.headers, kivnet::kHEADER_LOCATION));
    if (!target)
        throw std::runtime_error("redirect without an http or https location");

    probe.url = *target;
    // The caller's headers, which may hold credentials, go to the first address only. Later hops
    // carry just the range that `SendProbe` adds.
    SendProbe(probe, id, /*headers=*/{});
}

void HandleGetAssetSize(Probe const& probe, Guid const& id, ResponsePtr const& response)
{
    Settle(probe.deferred, "HandleGetAssetSize", id, *response, [&]() -> result_ptr {
        if (kivnet::IsRedirect(response->status))
        {
            FollowRedirect(probe, id, *response);
            return nullptr;
        }
        if (!kivnet::IsSuccess(response->status))
            return twisted::http_failure::create(id, response);

        AssetMeta const asset{ParseAssetSize(*response), GetHeader(response->headers, kivnet::kHEADER_ETAG)};
        // A size of 0 means an empty file or an answer that does not tell the size; both end as a
        // failure.
        if (asset.size == 0)
            return message_failure::create("outSize <= 0");
        return twisted::any_value::create(asset);
    });
}

void SendProbe(Probe const& probe, Guid const& id, kivnet::Headers const& headers)
{
    // The range 0-0 is one byte, and a server that honours it names the total in its answer.
    // Redirects are not followed by the channel, so they arrive here to be counted. The callback
    // holds a copy of the probe, which keeps the deferred alive until the answer comes.
    probe.channel->doGET({id,
                          probe.url,
                          WithRange(headers, {0, 0}),
                          {.followRedirects = false},
                          [probe](Guid const& answered, ResponsePtr const& response) {
                              HandleGetAssetSize(probe, answered, response);
                          }});
}

void HandleGetRangePayload(defer_ptr const& deferred, unsigned index, unsigned count, Guid const& id,
                           ResponsePtr const& response)
{
    std::string const label = "HandleGetRangePayload[" + std::to_string(index) + "/" + std::to_string(count) + "]";
    Settle(deferred, label, id, *response, [&]() -> result_ptr {
        if (!kivnet::IsSuccess(response->status))
            return twisted::http_failure::create(id, response);
        // An answer such as 204 is a success by its status but has nothing to store.
        if (response->GetPayload().empty())
            return message_failure::create("body.empty()");
        // Held as exactly a `kivnet::ResponsePtr`, the type that a reader has to name in
        // `any_value::get`.
        return twisted::any_value::create(response);
    });
}

} // namespace

result_ptr RequestAssetSize(RequestChannelPtr const& channel, Guid const& id, ImmutableString const& url,
                            kivnet::Headers const& headers)
{
    auto const deferred = boost::make_shared<twisted::defer>();
    SendProbe({channel, deferred, url}, id, headers);
    return deferred;
}

result_ptr RequestChunkRange(RequestChannelPtr const& channel, Guid const& id, ImmutableString const& url,
                             kivnet::Headers const& headers, unsigned index, unsigned count, ByteRange range)
{
    auto const deferred = boost::make_shared<twisted::defer>();
    channel->doGET({id,
                    url,
                    WithRange(headers, range),
                    {.followRedirects = true},
                    [deferred, index, count](Guid const& answered, ResponsePtr const& response) {
                        HandleGetRangePayload(deferred, index, count, answered, response);
                    }});
    return deferred;
}

twisted::failure_ptr CheckChunk(kivnet::Response const& response, ByteRange range, AssetMeta const& asset)
{
    // `Length` counts both ends, so the range 4-7 needs a body of 4 bytes.
    if (response.GetPayload().size() != range.Length())
        return message_failure::create("inBodySize != inSize");

    std::string const eTag = GetHeader(response.headers, kivnet::kHEADER_ETAG);
    // Tags are compared only if both answers had one. Without them, a changed file shows only in
    // the checks of length and range.
    if (!eTag.empty() && !asset.eTag.empty() && eTag != asset.eTag)
        return message_failure::create("the file changed during the download");

    // Any other success is the whole file, whatever its headers say.
    if (response.status != kStatusPartialContent)
    {
        // With a file of 13 bytes, only the range 0-12 can be met by a whole file. For 4-7, a
        // status of 200 is refused even if the body has 4 bytes.
        bool const isWholeFile = range.first == 0 && range.Length() == asset.size;
        return isWholeFile ? nullptr : message_failure::create("the server sent another range than was asked for");
    }

    auto const contentRange = ParseContentRange(GetHeader(response.headers, kHeaderContentRange));
    if (!contentRange)
        return message_failure::create("the server did not say which range it sent");
    // A total of "*" leaves nothing to compare and is let through.
    if (contentRange->total && *contentRange->total != asset.size)
        return message_failure::create("the file changed during the download");
    // The right length does not prove the right place: 0-3 and 4-7 are both 4 bytes long.
    if (contentRange->range.first != range.first || contentRange->range.last != range.last)
        return message_failure::create("the server sent another range than was asked for");
    return nullptr;
}

std::uint64_t ParseAssetSize(kivnet::Response const& response)
{
    // This header decides even if its total cannot be read. For "bytes 0-0/1234" the size is 1234,
    // while the content length would be that of the single byte.
    if (std::string const contentRange = GetHeader(response.headers, kHeaderContentRange); !contentRange.empty())
        return ParseTotal(contentRange);

    // The length of a partial answer is that of the part.
    if (response.status == kStatusPartialContent)
        return 0;
    // A server that ignores the range answers with the whole file, so here the content length is
    // the size.
    return ParseSize(GetHeader(response.headers, kivnet::kHEADER_CONTENT_LENGTH));
}

std::string GetHeader(kivnet::Headers const& headers, ImmutableString const& name)
{
    auto const [first, end] = headers.equal_range(name);
    // `end` is one past the last match, so stepping back is valid only when there is a match.
    return first == end ? std::string() : std::prev(end)->second.str();
}

ResponsePtr DescribeFailure(twisted::failure const& failure)
{
    // Has to be tried first: a `FirstError` is also an `errcode_failure` and would be reported as
    // -1 instead of its cause. The recursion unwraps nested lists. If the inner result is null or
    // no failure, the code is reported after all.
    if (auto const* first = dynamic_cast<twisted::FirstError const*>(&failure))
    {
        if (auto const* cause = dynamic_cast<twisted::failure const*>(first->failing_result().get()))
            return DescribeFailure(*cause);
    }
    if (auto const* http = dynamic_cast<twisted::http_failure const*>(&failure))
        return kivnet::MakeResponse(http->status(), http->text());
    if (auto const* message = dynamic_cast<message_failure const*>(&failure))
        return kivnet::MakeResponse(kivnet::kStatusNoAnswer, message->message());

    // The cast to a reference throws `std::bad_cast` for any other kind of failure, so a new kind
    // needs its own branch above.
    int const code = dynamic_cast<twisted::errcode_failure const&>(failure).code();
    return kivnet::MakeResponse(kivnet::kStatusNoAnswer, "error_code=" + std::to_string(code));
}

} // namespace kivworkspace::http
