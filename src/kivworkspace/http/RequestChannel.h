#pragma once

#include <kivcore/threads/AsyncExecutor.h>
#include <kivnet/http/RequestProcessor.h>

#include <boost/enable_shared_from_this.hpp>

#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace kivworkspace::http {

/// A GET, and who is told its final answer.
struct Request
{
    kivcore::utility::Guid id;
    kivcore::utility::ImmutableString url;
    kivnet::Headers headers;
    kivnet::Configuration configuration;
    kivnet::http::RequestProcessor::Completion handler;
};

/// The way of one download's requests to the network. It tries a request again while the server is in trouble, and
/// knows where each one is, so that stopping the download reaches all of them. Hold it in a `boost::shared_ptr`.
class RequestChannel : public boost::enable_shared_from_this<RequestChannel>
{
public:
    explicit RequestChannel(kivnet::http::RequestProcessorPtr processor) : mProcessor(std::move(processor)) {}

    /// Sends the request, and again after 2, 4, 8, 16 and 32 seconds while there is no answer or a 5xx one. The handler
    /// is called once, on the IO-bound executor; for a request that the processor refuses, inside this call.
    void doGET(Request const& request, unsigned attempt = 1);

    /// Nothing more goes out: new requests, and those that wait for another try, are answered as cancelled.
    void Close();

    /// `Close`, and has the processor cancel, each once, the requests that are under way and those of `withdrawn`: a
    /// request that was withdrawn before its turn came is cancelled by its id all the same.
    void Cancel(std::vector<kivcore::utility::Guid> const& withdrawn = {});

private:
    void OnGetResponse(Request const& request, unsigned attempt, kivnet::ResponsePtr const& response);
    bool ScheduleRetry(Request const& request, unsigned attempt);
    void Retry(kivcore::utility::Guid const& id, unsigned attempt);

    kivnet::http::RequestProcessorPtr const mProcessor;

    std::mutex mMutex;
    std::set<kivcore::utility::Guid> mUnderWay;
    std::map<kivcore::utility::Guid, Request> mAwaitingRetry;
    bool mClosed = false;
    bool mCanceled = false;
};

using RequestChannelPtr = boost::shared_ptr<RequestChannel>;

} // namespace kivworkspace::http
