#include <kivworkspace/http/RequestChannel.h>

#include <kivworkspace/http/DownloadRequests.h>
#include <kivworkspace/http/DownloadTrace.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace kivworkspace::http {
namespace {

using kivcore::threads::GetIOBoundExecutor;
using kivcore::utility::Guid;

/// An attempt is numbered by the seconds that were waited for it.
constexpr unsigned kAttemptLimit = 64;

bool IsWorthRetrying(kivnet::Response const& response)
{
    return response.status == kivnet::kStatusNoAnswer || kivnet::IsServerError(response.status);
}

void Deliver(Request const& request, kivnet::ResponsePtr const& response)
{
    GetIOBoundExecutor()->Execute([handler = request.handler, id = request.id, response] { handler(id, response); });
}

} // namespace

void RequestChannel::doGET(Request const& request, unsigned attempt)
{
    std::unique_lock lock(mMutex);
    if (mClosed)
    {
        lock.unlock();
        return Deliver(request, kivnet::MakeCanceledResponse());
    }
    mUnderWay.insert(request.id);
    lock.unlock();

    auto onResponse = [self = shared_from_this(), request, attempt](Guid const&, kivnet::ResponsePtr const& response) {
        self->OnGetResponse(request, attempt, response);
    };
    bool const accepted =
        mProcessor->Get(request.id, std::move(onResponse), request.url, request.headers, request.configuration);

    lock.lock();
    if (!accepted)
        mUnderWay.erase(request.id);
    bool const cancelCameTooEarly = mCanceled && mUnderWay.contains(request.id);
    lock.unlock();

    if (!accepted)
        request.handler(request.id, DescribeFailure(twisted::errcode_failure()));
    else if (cancelCameTooEarly)
        mProcessor->CancelRequest(request.id);
}

void RequestChannel::Close()
{
    std::unique_lock lock(mMutex);
    mClosed = true;
    auto const withdrawn = std::exchange(mAwaitingRetry, {});
    lock.unlock();

    for (auto const& [id, request] : withdrawn)
        Deliver(request, kivnet::MakeCanceledResponse());
}

void RequestChannel::Cancel(std::vector<Guid> const& withdrawn)
{
    Close();

    std::vector<Guid> ids = withdrawn;
    std::unique_lock lock(mMutex);
    mCanceled = true;
    std::ranges::copy_if(mUnderWay, std::back_inserter(ids),
                         [&](Guid const& id) { return std::ranges::find(withdrawn, id) == withdrawn.end(); });
    lock.unlock();

    for (Guid const& id : ids)
        mProcessor->CancelRequest(id);
}

void RequestChannel::OnGetResponse(Request const& request, unsigned attempt, kivnet::ResponsePtr const& response)
{
    {
        std::scoped_lock const lock(mMutex);
        mUnderWay.erase(request.id);
    }

    if (!response)
        Deliver(request, kivnet::MakeResponse(kivnet::kStatusNoResponse, {}));
    else if (2 * attempt < kAttemptLimit && IsWorthRetrying(*response) && ScheduleRetry(request, 2 * attempt))
        TraceResponse("doGET", request.id, *response);
    else
        Deliver(request, response);
}

bool RequestChannel::ScheduleRetry(Request const& request, unsigned attempt)
{
    {
        std::scoped_lock const lock(mMutex);
        if (mClosed)
            return false;
        mAwaitingRetry.emplace(request.id, request);
    }
    GetIOBoundExecutor()->Execute([self = shared_from_this(), id = request.id, attempt] { self->Retry(id, attempt); },
                                  std::chrono::seconds(attempt));
    return true;
}

void RequestChannel::Retry(Guid const& id, unsigned attempt)
{
    std::unique_lock lock(mMutex);
    auto const waiting = mAwaitingRetry.extract(id);
    lock.unlock();

    if (waiting)
        doGET(waiting.mapped(), attempt);
}

} // namespace kivworkspace::http
