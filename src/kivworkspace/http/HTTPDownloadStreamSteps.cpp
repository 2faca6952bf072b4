// The steps of a download's chain, from the size probe's answer to the end. They run on worker threads, and any of them
// may find that the download was cancelled or paused a moment ago.

#include <kivworkspace/http/HTTPDownloadStream.h>

#include <kivworkspace/deferred/DeferList.h>
#include <kivworkspace/deferred/DeferredSemaphore.h>
#include <kivworkspace/http/DownloadRequests.h>
#include <kivworkspace/http/DownloadTrace.h>
#include <kivworkspace/http/HTTPDownloadManager.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/filesupport/OPlatformByteStream.h>

#include <boost/beast/http/status.hpp>

#include <limits>
#include <stdexcept>

namespace kivworkspace::http {
namespace {

using kivcore::config::WideLocalizedString;
using kivcore::utility::NumberToMemoryString;
using kivcore::utility::UTF16to8;
using kivcore::utility::UTF8to16;
using twisted::result_ptr;

/// How many chunks are queued at the throttle at once. Each takes memory there, and a file can have millions.
constexpr std::size_t kChunksPerBatch = 1024;

/// A full bar means that the file is in its place.
constexpr float kMaxProgressBeforeEnd = 0.99f;

constexpr int kSizeDecimals = 2;

template <typename T>
T ValueOf(result_ptr const& result)
{
    auto const* value = dynamic_cast<twisted::any_value const*>(result.get());
    if (!value)
        throw std::runtime_error("bad cast");
    return value->get<T>();
}

// A step that throws makes the chain fail, so the message given here reaches `OnFinishedDownload`
// as the outcome.
void Require(bool condition, char const* failureMessage)
{
    if (!condition)
        throw std::runtime_error(failureMessage);
}

std::uint64_t CountChunks(std::uint64_t size, unsigned chunkSize)
{
    // Rounds up, so that a shorter last chunk counts: 11 bytes in chunks of 5 make (11 + 4) / 5 =
    // 3, 10 bytes make 14 / 5 = 2, and an empty file makes 0.
    return (size + chunkSize - 1) / chunkSize;
}

/// A server's answer is told by its status, "404 Not Found": the page that comes with it is markup, or nothing.
std::u16string DescribeForUser(kivnet::Response const& failure)
{
    namespace beast = boost::beast::http;
    if (failure.status <= 0)
        return UTF8to16(failure.GetPayload());

    std::string const code = std::to_string(failure.status);
    beast::status const status = beast::int_to_status(static_cast<unsigned>(failure.status));
    // A code that Beast does not know, such as 299, has no reason phrase and is shown as "status
    // 299".
    if (status == beast::status::unknown)
        return WideLocalizedString("$$$/HTTPDownloadStream/HTTPStatus=status @0", {UTF8to16(code)});
    return UTF8to16(code + " " + std::string(beast::obsolete_reason(status)));
}

} // namespace

result_ptr HTTPDownloadStream::DeferRangeCallsWithThrottle(result_ptr const& probed)
{
    HTTPDownloadManagerPtr const manager = LockManager();
    Require(manager != nullptr, "missing download manager");
    auto const asset = ValueOf<AssetMeta>(probed);
    {
        std::scoped_lock const lock(mMutex);
        // The phase is tested under the same lock that covers the planning. A pause takes
        // `mByteStream` away, and both branches below use it.
        Require(mPhase == Phase::kRunning, "cancel");
        // A size other than 0 comes from a run before a pause. Its chunks are kept, and just
        // checked against the server's new answer.
        if (mState.mSize != 0)
            CheckResumable(asset, manager->mChunkSize);
        else
            PlanChunks(asset, manager->mChunkSize);
    }
    return RequestChunksFrom(manager->mThrottle, /*firstIndex=*/0);
}

void HTTPDownloadStream::PlanChunks(AssetMeta const& asset, unsigned chunkSize)
{
    std::uint64_t const count = CountChunks(asset.size, chunkSize);
    // Chunks are numbered with `unsigned`, so a count beyond 32 bits is refused before the file
    // and the list get their size.
    Require(count <= std::numeric_limits<std::uint32_t>::max(), "too many chunks");
    mByteStream->SetSize(asset.size);

    mState.mChunks.reserve(count);
    // The end byte is included: 12 bytes in chunks of 5 give 0-4, 5-9 and 10-11, where `std::min`
    // cuts the last one short.
    for (std::uint64_t first = 0; first < asset.size; first += chunkSize)
        mState.mChunks.push_back({first, std::min(first + chunkSize, asset.size) - 1});
    mState.mSize = static_cast<std::int64_t>(asset.size);
    mState.mETag = asset.eTag;
}

void HTTPDownloadStream::CheckResumable(AssetMeta const& asset, unsigned chunkSize) const
{
    // `std::cmp_equal` compares the signed size with the unsigned one by value, so a negative
    // saved size matches nothing.
    Require(std::cmp_equal(mState.mSize, asset.size), "resume failed due to size mismatch");
    Require(mState.mETag == asset.eTag, "resume failed due to ETag mismatch");
    Require(mState.mChunks.size() == CountChunks(asset.size, chunkSize),
            "resume failed due to number of chunks mismatch");
    Require(mByteStream->IsInPlace() && mByteStream->GetFile().Size() == asset.size,
            "resume failed due to temporary file mismatch");
}

result_ptr HTTPDownloadStream::RequestChunksFrom(boost::shared_ptr<twisted::DeferredSemaphore> const& throttle,
                                                 unsigned firstIndex)
{
    std::unique_lock lock(mMutex);
    Require(mPhase == Phase::kRunning, "cancel");
    std::vector<unsigned> missing;
    unsigned next = firstIndex;
    // The search starts where the last batch stopped and passes over complete chunks. With 3000
    // chunks missing, the batches end at 1024, 2048 and 3000, and the third finds `next` at the
    // end of the list and leads to the joining.
    for (; next < mState.mChunks.size() && missing.size() < kChunksPerBatch; ++next)
    {
        if (!mState.mChunks[next].mComplete)
            missing.push_back(next);
    }
    bool const isLastBatch = next == mState.mChunks.size();
    lock.unlock();

    std::vector<twisted::defer_ptr> requests;
    requests.reserve(missing.size());
    for (unsigned const index : missing)
        requests.push_back(RequestChunk(*throttle, index));
    // The batch waits for all its requests, but the first failure fails it at once, while others
    // may still be under way. `OnFinishedDownload` withdraws those.
    auto const batch = twisted::defer_list::create(requests, /*canceller=*/{}, /*fireOnOneCallback=*/false,
                                                   /*fireOnOneErrback=*/true, /*consumeErrors=*/false);

    auto const self = shared_from_this();
    if (isLastBatch)
        return batch->addCallback("joinfile", std::bind_front(&HTTPDownloadStream::OnJoinChunks, self));
    return batch->addCallback(
        "nextchunks", [self, throttle, next](result_ptr const&) { return self->RequestChunksFrom(throttle, next); });
}

twisted::defer_ptr HTTPDownloadStream::RequestChunk(twisted::DeferredSemaphore& throttle, unsigned index)
{
    std::unique_lock lock(mMutex);
    if (mPhase != Phase::kRunning)
        return twisted::fail("cancel");

    HTTPDownloadChunk const& chunk = mState.mChunks[index];
    ByteRange const range{chunk.mStartByte, chunk.mEndByte};
    auto job = std::bind_front(RequestChunkRange, mChannel, chunk.mID, mState.mUrl, mState.mHeaders, index,
                               static_cast<unsigned>(mState.mChunks.size()), range);
    lock.unlock();

    auto const self = shared_from_this();
    // Saving comes first, and its failure skips the later steps. A chunk is thus marked complete
    // after its bytes were written, which lets a resumed download pass over it.
    twisted::defer_ptr request =
        throttle.run(std::move(job))
            ->addCallback("savechunk", [self, range](auto const& r) { return self->OnSaveChunkToDisk(r, range); })
            ->addCallback("endchunk", [self, index](auto const& r) { return self->OnSetCompleteChunk(r, index); })
            ->addCallback("feedback",
                          [self, range](auto const& r) { return self->OnUpdateProgress(r, range.Length()); });

    lock.lock();
    // While the lock was open, `run` may have finished the request, or the download may have
    // stopped. A finished request is not stored, and in a stopped download the list may be empty,
    // so the phase is tested before the index is used.
    bool const stoppedMeanwhile = mPhase != Phase::kRunning;
    if (!stoppedMeanwhile && !mState.mChunks[index].mComplete)
        mState.mChunks[index].mRequest = request;
    lock.unlock();

    if (stoppedMeanwhile)
        request->cancel();
    return request;
}

result_ptr HTTPDownloadStream::OnSaveChunkToDisk(result_ptr const& answer, ByteRange range) const
{
    auto const response = ValueOf<kivnet::ResponsePtr>(answer);

    std::scoped_lock const lock(mMutex);
    // After a pause or the end there is no byte stream. An answer that comes so late is dropped,
    // and passes as a success.
    if (mByteStream)
    {
        if (auto const failure = CheckChunk(*response, range, {static_cast<std::uint64_t>(mState.mSize), mState.mETag}))
            return failure;
        // Chunks arrive in any order and share one file position, so the seek and the write stay
        // under one lock.
        mByteStream->Seek(range.first);
        mByteStream->Write(response->GetPayload());
    }
    return twisted::any_value::create();
}

result_ptr HTTPDownloadStream::OnSetCompleteChunk(result_ptr const& current, unsigned index)
{
    std::scoped_lock const lock(mMutex);
    if (index < mState.mChunks.size())
    {
        mState.mChunks[index].mComplete = true;
        // The request's callbacks hold the stream. The stream lets go of the request once it is
        // answered, or the two could keep each other alive.
        mState.mChunks[index].mRequest.reset();
    }
    return current;
}

result_ptr HTTPDownloadStream::OnUpdateProgress(result_ptr const& current, std::uint64_t byteCount)
{
    {
        // The lock ends with this block, because `LockManager` takes the same mutex and the slots
        // may call back into the stream.
        std::scoped_lock const lock(mMutex);
        if (!mByteStream)
            return current;

        mState.mDownloadedSize += static_cast<std::int64_t>(byteCount);
        PublishProgress();
        if (IsItemLive())
        {
            auto toolTip = WideLocalizedString("$$$/HTTPDownloadStream/ProgressItemToolTipDownload=Downloaded @0 of @1",
                                               {NumberToMemoryString(mState.mDownloadedSize, kSizeDecimals),
                                                NumberToMemoryString(mState.mSize, kSizeDecimals)});
            mProgressItem->SetProgress(std::min(Progress(), kMaxProgressBeforeEnd), 1, {}, std::move(toolTip));
        }
    }

    if (HTTPDownloadManagerPtr const manager = LockManager())
    {
        auto const self = shared_from_this();
        mStateChanged(manager, self);
        manager->mStateChanged(manager, self);
    }
    return current;
}

result_ptr HTTPDownloadStream::OnJoinChunks(result_ptr const& chunks)
{
    auto const* list = dynamic_cast<twisted::defer_list_value const*>(chunks.get());
    Require(list && list->success(), "Unexpected deferred list result");

    std::scoped_lock const lock(mMutex);
    Require(mByteStream != nullptr, "cancel");
    // From here on cancelling and pausing return without doing anything, since both look at the
    // phase first.
    mPhase = Phase::kEnded;
    Require(mByteStream->IsInPlace(), "the temporary file was removed or replaced");

    // Moved out, so that `OnFinishedDownload` finds no temporary file to delete. The handler below
    // deletes it when closing or renaming throws.
    auto const byteStream = std::move(mByteStream);
    mState.mTempFile = {};
    try
    {
        byteStream->Close();
        TraceDownload<kTraceProgress>([&] {
            return "Rename: " + mID.ToString() + ", mOutput : " + UTF16to8(mState.mOutput.FullPath()) +
                   ", mTempFile: " + UTF16to8(byteStream->GetFile().FullPath());
        });
        byteStream->GetFile().Rename(mState.mOutput);
    }
    catch (std::exception const&)
    {
        SafeDelete(byteStream->GetFile());
        throw;
    }
    return chunks;
}

result_ptr HTTPDownloadStream::OnFinishedDownload(result_ptr const& outcome)
{
    std::unique_lock lock(mMutex);
    // The file and the item belong to the new stream by now, and `PauseDownload` tells the
    // manager, so nothing may be deleted or reported here.
    if (mPhase == Phase::kHandedOver)
        return outcome;

    mPhase = Phase::kEnded;
    DiscardTempFile();
    RequestChannelPtr const channel = mChannel;
    HTTPDownloadManagerPtr const manager = mManager.lock();
    if (manager && outcome->is_failure())
    {
        mFailure = DescribeFailure(static_cast<twisted::failure const&>(*outcome));
        // An item that the user cancelled keeps its "Canceled" text, and the failure that follows
        // is not written over it.
        if (IsItemLive())
        {
            mProgressItem->SetProgressState(
                ProgressItem::ProgressState::kCanceled,
                WideLocalizedString("$$$/HTTPDownloadStream/FileTransferJobFailed=Failed: @0",
                                    {DescribeForUser(*mFailure)}));
        }
    }
    lock.unlock();

    // The rest of a failed download would keep the manager's other downloads waiting, for bytes that nobody wants.
    WithdrawChunks();
    if (channel)
        channel->Close();

    if (manager)
    {
        OnCompleted(manager);
        manager->RemoveDownload(shared_from_this());
    }
    return outcome;
}

void HTTPDownloadStream::OnCompleted(HTTPDownloadManagerPtr const& manager)
{
    {
        std::scoped_lock const lock(mMutex);
        if (IsItemLive())
            mProgressItem->SetProgress(1, 1, {}, {});
        // Set under the lock and before the signal, so a slot that asks `Succeeded` gets the final
        // answer. After a failure the item is `kCanceled` already, and its bar is not filled.
        mDone = true;
    }
    mDownloadComplete(manager, shared_from_this());
}

} // namespace kivworkspace::http
