#include <kivworkspace/http/DownloadRequests.h>

#include <kivworkspace/http/DownloadTrace.h>

#include <kivcore/utility/Strings.h>
#include <kivnet/URL.h>

#include <stdexcept>

namespace kivworkspace::http {
namespace {

using kivcore::utility::Guid;
using kivcore::utility::ImmutableString;
using kivcore::utility::StringToNumber;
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

bool NamesRange(std::string_view contentRange, ByteRange range)
{
    std::size_t const start = contentRange.find_first_of(" =");
    std::size_t const dash = contentRange.find('-', start);
    std::size_t const slash = contentRange.find('/', dash);
    return slash != contentRange.npos &&
           StringToNumber<std::uint64_t>(contentRange.substr(start + 1, dash - start - 1)) == range.first &&
           StringToNumber<std::uint64_t>(contentRange.substr(dash + 1, slash - dash - 1)) == range.last;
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
    if (outcome)
        deferred->callback(outcome);
}

/// One hop of the size probe.
struct Probe
{
    RequestChannelPtr channel;
    defer_ptr deferred;
    ImmutableString url;
    int redirects = 0;
};

void SendProbe(Probe const& probe, Guid const& id, kivnet::Headers const& headers);

void FollowRedirect(Probe probe, Guid const& id, kivnet::Response const& response)
{
    if (++probe.redirects > kMaxProbeRedirects)
        throw std::runtime_error("too many redirects");

    auto const target = kivnet::ResolveLocation(probe.url.str(), GetHeader(response.headers, kivnet::kHEADER_LOCATION));
    if (!target)
        throw std::runtime_error("redirect without an http or https location");

    probe.url = *target;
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
        if (asset.size == 0)
            return message_failure::create("outSize <= 0");
        return twisted::any_value::create(asset);
    });
}

void SendProbe(Probe const& probe, Guid const& id, kivnet::Headers const& headers)
{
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
        if (response->GetPayload().empty())
            return message_failure::create("body.empty()");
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
    if (response.GetPayload().size() != range.Length())
        return message_failure::create("inBodySize != inSize");

    std::string const eTag = GetHeader(response.headers, kivnet::kHEADER_ETAG);
    std::string const contentRange = GetHeader(response.headers, kHeaderContentRange);
    std::uint64_t const total = ParseTotal(contentRange);
    if ((!eTag.empty() && !asset.eTag.empty() && eTag != asset.eTag) || (total != 0 && total != asset.size))
        return message_failure::create("the file changed during the download");

    // An answer that names no range is the whole file, unless its status says that it is the part asked for.
    bool const isRange = contentRange.empty() ? response.status == kStatusPartialContent || range.Length() == asset.size
                                              : NamesRange(contentRange, range);
    return isRange ? nullptr : message_failure::create("the server sent another range than was asked for");
}

std::uint64_t ParseAssetSize(kivnet::Response const& response)
{
    if (std::string const contentRange = GetHeader(response.headers, kHeaderContentRange); !contentRange.empty())
        return ParseTotal(contentRange);

    // The length of a partial answer is that of the part.
    if (response.status == kStatusPartialContent)
        return 0;
    return ParseSize(GetHeader(response.headers, kivnet::kHEADER_CONTENT_LENGTH));
}

std::string GetHeader(kivnet::Headers const& headers, ImmutableString const& name)
{
    auto const [first, end] = headers.equal_range(name);
    return first == end ? std::string() : std::prev(end)->second.str();
}

ResponsePtr DescribeFailure(twisted::failure const& failure)
{
    if (auto const* first = dynamic_cast<twisted::FirstError const*>(&failure))
    {
        if (auto const* cause = dynamic_cast<twisted::failure const*>(first->failing_result().get()))
            return DescribeFailure(*cause);
    }
    if (auto const* http = dynamic_cast<twisted::http_failure const*>(&failure))
        return kivnet::MakeResponse(http->status(), http->text());
    if (auto const* message = dynamic_cast<message_failure const*>(&failure))
        return kivnet::MakeResponse(kivnet::kStatusNoAnswer, message->message());

    int const code = dynamic_cast<twisted::errcode_failure const&>(failure).code();
    return kivnet::MakeResponse(kivnet::kStatusNoAnswer, "error_code=" + std::to_string(code));
}

} // namespace kivworkspace::http
