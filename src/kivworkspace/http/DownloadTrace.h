#pragma once

#include <kivcore/debug/Trace.h>
#include <kivcore/utility/Guid.h>
#include <kivnet/Response.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace kivworkspace::http {

using kivcore::debug::kTraceErrors;
using kivcore::debug::kTraceProgress;

constexpr char kTraceCategory[] = "DownloadManager";

/// Remembers whether a level is traced until the trace configuration changes.
class TraceGate
{
public:
    bool IsOpen(int level);

private:
    /// The change count and the answer in one word, so that threads never see one without the other.
    std::atomic<std::int64_t> mKnown{-1};
};

/// Traces the message, which is built only if it is wanted. Each place that calls this has a gate for each level.
template <int level, typename BuildMessage>
void TraceDownload(BuildMessage const& buildMessage)
{
    static TraceGate gate;
    if (gate.IsOpen(level))
        kivcore::debug::TraceLine(kTraceCategory, level, buildMessage());
}

/// ", NAME=value" for each header, without the secrets among them.
std::string FormatHeaders(kivnet::Headers const& headers);

/// Successes, redirects and the answers to cancelled requests are traced as progress, all else as errors.
void TraceResponse(std::string_view label, kivcore::utility::Guid const& id, kivnet::Response const& response);

} // namespace kivworkspace::http
