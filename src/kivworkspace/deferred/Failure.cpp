/*
 * Converts errors between exceptions and failure results, so that one can leave a callback as an
 * exception, travel down a chain as an object and be thrown again later. `current_failure` goes
 * one way, each `rethrow` the other. An `int` and an `HTTPException` survive the round trip whole;
 * another `std::exception` keeps only its text and comes back as a `std::runtime_error`.
 */
#include <kivworkspace/deferred/Failure.h>

#include <kivcore/utility/Strings.h>

#include <stdexcept>

namespace twisted {

using kivcore::utility::Guid;
using kivcore::utility::UTF16to8;

HTTPException::HTTPException(Guid const& requestID, kivnet::StatusCode status, std::string text)
    : mText(std::move(text)), mStatus(status), mRequestID(requestID)
{}

HTTPException::HTTPException(Guid const& requestID, kivnet::StatusCode status, std::u16string const& text)
    : HTTPException(requestID, status, UTF16to8(text))
{}

failure_ptr errcode_failure::create(int code)
{
    return boost::make_shared<errcode_failure>(code);
}

void errcode_failure::rethrow() const
{
    // A `FirstError` inherits this and is thrown as a plain -1, without its index and inner
    // result.
    throw mCode;
}

failure_ptr message_failure::create(char const* message)
{
    return boost::make_shared<message_failure>(message);
}

void message_failure::rethrow() const
{
    throw std::runtime_error(mMessage);
}

// A null response is allowed and gives `kStatusNoResponse` with an empty text.
http_failure::http_failure(Guid const& requestID, kivnet::ResponsePtr const& response)
    : http_failure(requestID, response ? response->status : kivnet::kStatusNoResponse,
                   response ? response->GetPayloadAsUTF8String() : std::string())
{}

http_failure::http_failure(Guid const& requestID, kivnet::StatusCode status, std::string text)
    : mText(std::move(text)), mStatus(status), mRequestID(requestID)
{}

http_failure::http_failure(Guid const& requestID, kivnet::StatusCode status, std::u16string const& text)
    : http_failure(requestID, status, UTF16to8(text))
{}

failure_ptr http_failure::create(Guid const& requestID, kivnet::ResponsePtr const& response)
{
    return boost::make_shared<http_failure>(requestID, response);
}

failure_ptr http_failure::create(Guid const& requestID, kivnet::StatusCode status, std::u16string const& text)
{
    return boost::make_shared<http_failure>(requestID, status, text);
}

failure_ptr http_failure::create(HTTPException const& exception)
{
    return boost::make_shared<http_failure>(exception.GetRequestID(), exception.GetStatusCode(), exception.GetText());
}

void http_failure::rethrow() const
{
    throw HTTPException(mRequestID, mStatus, mText);
}

failure_ptr current_failure()
{
    try
    {
        // Throws the exception in flight again so that the handlers below can sort it by type.
        // With none in flight, this ends in `std::terminate`.
        throw;
    }
    catch (int code)
    {
        return errcode_failure::create(code);
    }
    catch (HTTPException const& exception)
    {
        // This handler has to stand before the one for the base class, which would drop the status
        // and the request ID.
        return http_failure::create(exception);
    }
    catch (std::exception const& exception)
    {
        return message_failure::create(exception.what());
    }
}

} // namespace twisted
