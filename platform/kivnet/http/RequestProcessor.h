#pragma once

#include <kivcore/utility/Guid.h>
#include <kivnet/Response.h>

#include <boost/function.hpp>

#include <chrono>
#include <string>

namespace kivnet {

/// The options of one request.
struct Configuration
{
    /// Of the request's headers only the range follows a redirect to another origin. A redirect that cannot be followed
    /// (one too many, or to something other than http or https) is the response.
    bool followRedirects = true;
};

namespace http {

/// Carries out HTTP requests. Safe on any thread.
class RequestProcessor
{
public:
    using Completion = boost::function<void(kivcore::utility::Guid const& id, ResponsePtr const& response)>;

    virtual ~RequestProcessor() = default;

    /// Has a request that is still under way complete with `kStatusCanceled`.
    virtual void CancelRequest(kivcore::utility::Guid const& id) = 0;

    /// Answers whether the request was accepted: it is not with a URL other than http or https, or with a line break in
    /// a header. If it was, `completion` is called once, on the network thread, which it must not hold up.
    ///
    /// When a range was asked for, a longer body is cut off one byte beyond the range's length.
    virtual bool Get(kivcore::utility::Guid const& id, Completion completion,
                     kivcore::utility::ImmutableString const& url, Headers const& headers,
                     Configuration const& configuration) = 0;
};

using RequestProcessorPtr = boost::shared_ptr<RequestProcessor>;

struct ProcessorOptions
{
    std::chrono::seconds connectTimeOut{30};

    /// How long a transfer may go without a byte.
    std::chrono::seconds stallTimeOut{30};

    /// The certificates to trust; empty for the system's.
    std::string certificateFile;
};

/// A processor with a network thread and connections of its own. It verifies TLS and heeds `http_proxy`, `https_proxy`,
/// `all_proxy` and `no_proxy`. Letting it go cancels its requests.
RequestProcessorPtr CreateRequestProcessor(ProcessorOptions const& options);

/// The processor that the whole process shares. It trusts the certificates in `$CURL_CA_BUNDLE` or `$SSL_CERT_FILE`
/// when one of them is set.
RequestProcessorPtr GetGlobalRequestProcessor();

} // namespace http
} // namespace kivnet
