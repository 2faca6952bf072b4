#pragma once

#include <kivcore/utility/ImmutableString.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <string_view>

namespace kivnet {

/// An HTTP status, or one of the codes below when there is none.
using StatusCode = int;

constexpr StatusCode kStatusNoAnswer = 0; ///< No connection, a time-out or a cut-off body: worth another try.
constexpr StatusCode kStatusCanceled = -1;
constexpr StatusCode kStatusNoResponse = -2; ///< Stands for a `Response` that is missing altogether.
constexpr StatusCode kStatusUntrusted = -3;  ///< The server's certificate did not verify.

constexpr bool IsSuccess(StatusCode status)
{
    return status / 100 == 2;
}

constexpr bool IsRedirect(StatusCode status)
{
    return status / 100 == 3;
}

constexpr bool IsServerError(StatusCode status)
{
    return status / 100 == 5;
}

using Headers = std::multimap<kivcore::utility::ImmutableString, kivcore::utility::ImmutableString>;

constexpr char kHEADER_CONTENT_LENGTH[] = "CONTENT-LENGTH";
constexpr char kHEADER_ETAG[] = "ETAG";
constexpr char kHEADER_LOCATION[] = "LOCATION";

/// The answer to a request. Without an HTTP status the payload says what went wrong.
struct Response
{
    StatusCode status = kStatusNoAnswer;

    /// With their names in upper case.
    Headers headers;

    /// The bytes as they were sent. May be null.
    boost::shared_ptr<std::string const> payload;

    std::string_view GetPayload() const { return payload ? std::string_view(*payload) : std::string_view(); }
    std::string GetPayloadAsUTF8String() const { return std::string(GetPayload()); }
};

using ResponsePtr = boost::shared_ptr<Response>;

inline ResponsePtr MakeResponse(StatusCode status, std::string payload, Headers headers = {})
{
    return boost::make_shared<Response>(
        Response{status, std::move(headers), boost::make_shared<std::string>(std::move(payload))});
}

inline ResponsePtr MakeCanceledResponse()
{
    return MakeResponse(kStatusCanceled, "cancel");
}

} // namespace kivnet
