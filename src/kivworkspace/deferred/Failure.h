#pragma once

#include <kivworkspace/deferred/Result.h>

#include <kivcore/utility/Guid.h>
#include <kivnet/Response.h>

#include <exception>
#include <string>

namespace twisted {

/// Thrown at whoever fires a deferred a second time.
class KIVWORKSPACE_API AlreadyCalledError : public std::exception
{};

/// For hosts to throw from their own callbacks.
class KIVWORKSPACE_API CancelledError : public std::exception
{};

/// An `http_failure` as an exception.
class KIVWORKSPACE_API HTTPException : public std::exception
{
public:
    HTTPException(kivcore::utility::Guid const& requestID, kivnet::StatusCode status, std::string text);
    HTTPException(kivcore::utility::Guid const& requestID, kivnet::StatusCode status, std::u16string const& text);

    char const* what() const noexcept override { return mText.c_str(); }

    std::string const& GetText() const { return mText; }
    kivnet::StatusCode GetStatusCode() const { return mStatus; }
    kivcore::utility::Guid const& GetRequestID() const { return mRequestID; }

private:
    std::string mText;
    kivnet::StatusCode mStatus;
    kivcore::utility::Guid mRequestID;
};

/// The result of a step that failed. It travels down the errback side of a chain.
class KIVWORKSPACE_API failure : public result
{
public:
    enum class FailureSubType
    {
        kErrCode = 0,
        kMessage = 1,
        kHTTP = 2
    };

    ResultType get_type() const override { return ResultType::kFailure; }
    virtual FailureSubType get_sub_type() const = 0;

    /// Throws the exception that a chain would turn into this kind of failure.
    virtual void rethrow() const = 0;
};

using failure_ptr = boost::shared_ptr<failure>;

/// A failure with a number; thrown as an `int`.
class KIVWORKSPACE_API errcode_failure : public failure
{
public:
    explicit errcode_failure(int code = 1) : mCode(code) {}

    static failure_ptr create(int code);

    FailureSubType get_sub_type() const override { return FailureSubType::kErrCode; }
    void rethrow() const override;

    int code() const { return mCode; }

private:
    int mCode;
};

/// The failure of a `defer_list`: which of its deferreds failed first, and with what.
class KIVWORKSPACE_API FirstError : public errcode_failure
{
public:
    FirstError(result_ptr failingResult, unsigned index)
        : errcode_failure(-1), mFailingResult(std::move(failingResult)), mIndex(index)
    {}

    result_ptr const& failing_result() const { return mFailingResult; }
    unsigned index() const { return mIndex; }

private:
    result_ptr mFailingResult;
    unsigned mIndex;
};

/// A failure with a text; thrown as a `std::runtime_error`.
class KIVWORKSPACE_API message_failure : public failure
{
public:
    explicit message_failure(std::string message) : mMessage(std::move(message)) {}

    static failure_ptr create(char const* message);

    FailureSubType get_sub_type() const override { return FailureSubType::kMessage; }
    void rethrow() const override;

    std::string const& message() const { return mMessage; }

private:
    std::string mMessage;
};

/// The failure of a request, with the status and body of its answer; thrown as an `HTTPException`.
class KIVWORKSPACE_API http_failure : public failure
{
public:
    http_failure(kivcore::utility::Guid const& requestID, kivnet::ResponsePtr const& response);
    http_failure(kivcore::utility::Guid const& requestID, kivnet::StatusCode status, std::string text);
    http_failure(kivcore::utility::Guid const& requestID, kivnet::StatusCode status, std::u16string const& text);

    static failure_ptr create(kivcore::utility::Guid const& requestID, kivnet::ResponsePtr const& response);
    static failure_ptr create(kivcore::utility::Guid const& requestID, kivnet::StatusCode status,
                              std::u16string const& text);
    static failure_ptr create(HTTPException const& exception);

    FailureSubType get_sub_type() const override { return FailureSubType::kHTTP; }
    void rethrow() const override;

    std::string const& text() const { return mText; }
    kivnet::StatusCode status() const { return mStatus; }
    kivcore::utility::Guid const& request_id() const { return mRequestID; }

private:
    std::string mText;
    kivnet::StatusCode mStatus;
    kivcore::utility::Guid mRequestID;
};

/// Call inside a `catch`: the failure for an `int`, an `HTTPException` or another `std::exception`. Anything else is
/// thrown on.
failure_ptr current_failure();

} // namespace twisted
