/*
 * Writes the trace of downloads, building a message only when its level is wanted. `TraceResponse`
 * chooses the level, the gate behind `TraceDownload` answers from memory while the trace
 * configuration stays the same, and `FormatHeaders` masks what should not be written out.
 */
#include <kivworkspace/http/DownloadTrace.h>

#include <kivcore/utility/Strings.h>
#include <kivnet/URL.h>

namespace kivworkspace::http {
namespace {

std::string MaskedValue(kivnet::Headers::value_type const& header)
{
    std::string const name = kivcore::utility::AsciiToUpper(header.first.view());
    // A search within the name also catches `Set-Cookie` and `Proxy-Authorization`.
    if (name.find("COOKIE") != name.npos || name.find("AUTHORIZATION") != name.npos)
        return "***";
    return name.ends_with(kivnet::kHEADER_LOCATION) ? kivnet::MaskPassword(header.second.str()) : header.second.str();
}

} // namespace

bool TraceGate::IsOpen(int level)
{
    // The cast keeps the count from being negative, so it never equals the initial -1, which stays
    // -1 when shifted.
    std::int64_t const changeCount = static_cast<unsigned>(kivcore::debug::TraceChangeCount());
    std::int64_t known = mKnown;
    // A count of 5 with tracing on is stored as 11: 11 >> 1 is 5 and the lowest bit is the answer.
    // As the count is read before asking, a change in between is noticed by the next call.
    if (known >> 1 != changeCount)
        mKnown = known = changeCount << 1 | (kivcore::debug::TraceEnabled(kTraceCategory, level) ? 1 : 0);
    return (known & 1) != 0;
}

std::string FormatHeaders(kivnet::Headers const& headers)
{
    std::string text;
    for (auto const& header : headers)
        text += ", " + header.first.str() + "=" + MaskedValue(header);
    return text;
}

void TraceResponse(std::string_view label, kivcore::utility::Guid const& id, kivnet::Response const& response)
{
    auto const message = [&] {
        return std::string(label) + ", status_code: " + std::to_string(response.status) +
               ", requestUID: " + id.ToString() + FormatHeaders(response.headers);
    };
    // The answer to a request that the download withdrew, when it was paused or cancelled, is no error.
    bool const isNormalCourse = kivnet::IsSuccess(response.status) || kivnet::IsRedirect(response.status) ||
                                response.status == kivnet::kStatusCanceled;
    if (isNormalCourse)
        TraceDownload<kTraceProgress>(message);
    else
        TraceDownload<kTraceErrors>(message);
}

} // namespace kivworkspace::http
