// A download's life as its host and its user steer it. The steps of its chain are in HTTPDownloadStreamSteps.cpp.

#include <kivworkspace/http/HTTPDownloadStream.h>

#include <kivworkspace/http/DownloadRequests.h>
#include <kivworkspace/http/DownloadTrace.h>
#include <kivworkspace/http/HTTPDownloadManager.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/filesupport/OPlatformByteStream.h>
#include <kivnet/URL.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <stdexcept>

namespace kivworkspace::http {

using kivcore::config::WideLocalizedString;
using kivcore::filesupport::File;
using kivcore::utility::UTF16to8;
using twisted::result_ptr;
using ProgressState = kivui::utility::ProgressItem::ProgressState;

// No exception may get out of here: the destructor calls this, and so does a handler in
// `OnJoinChunks` that still has the first error to rethrow.
void SafeDelete(File const& file)
{
    try
    {
        file.Delete();
    }
    catch (std::exception const& error)
    {
        TraceDownload<kTraceErrors>([&] {
            return std::string("SafeDelete: Unexpected error: ") + error.what() +
                   ", inFile: " + UTF16to8(file.FullPath());
        });
    }
}

// The output is made absolute, so a later change of the working directory does not move the
// download. The manager is held weakly because it owns its streams, and a strong pointer back
// would keep both alive.
HTTPDownloadStream::HTTPDownloadStream(kivcore::utility::ImmutableString const& url, kivnet::Headers const& headers,
                                       File const& output, HTTPDownloadManagerPtr const& manager)
    : mPhase(Phase::kUnstarted), mState{url, headers, output.Absolute()}, mManager(manager)
{}

// The state stays empty here. The saved one waits in the manager as JSON until `Restore` brings it
// back, and `HandOver` puts in the open temporary file.
HTTPDownloadStream::HTTPDownloadStream(intrusive_ptr<ProgressItem> item, HTTPDownloadManagerPtr const& manager)
    : mPhase(Phase::kPaused), mManager(manager), mProgressItem(std::move(item))
{}

// No lock is needed, as nobody else can hold the stream by now. Dropping a paused stream deletes
// its partial file, while one that was handed over has no byte stream left and deletes nothing.
HTTPDownloadStream::~HTTPDownloadStream()
{
    DiscardTempFile();
}

void HTTPDownloadStream::StartDownload()
{
    if (!StartIfUnstarted())
        throw std::runtime_error("download already started");
}

bool HTTPDownloadStream::StartIfUnstarted()
{
    HTTPDownloadManagerPtr const manager = LockManager();
    std::unique_lock lock(mMutex);
    if (mPhase != Phase::kUnstarted)
        return false;
    if (!manager)
        throw std::runtime_error("missing download manager");

    TraceDownload<kTraceProgress>([&] {
        return "StartDownload: " + mID.ToString() + ", mUrl : " + kivnet::MaskPassword(mState.mUrl.str()) +
               ", mOutput : " + UTF16to8(mState.mOutput.FullPath());
    });
    // A resumed download may have brought its byte stream along. Making a new file here would then
    // delete the chunks that it already has.
    if (!mByteStream)
        CreateTempFile();
    SetupProgressUI();
    mState.mStarted = boost::posix_time::second_clock::universal_time();
    mChannel = boost::make_shared<RequestChannel>(manager->GetRequestProcessor());
    // The phase changes last: when an earlier step throws, the stream is still `kUnstarted` and
    // can be started again.
    mPhase = Phase::kRunning;

    auto probe = [channel = mChannel, id = mID, url = mState.mUrl, headers = mState.mHeaders](result_ptr const&) {
        return RequestAssetSize(channel, id, url, headers);
    };
    // Firing the chain may run its steps on this very thread, and they lock the mutex.
    lock.unlock();

    auto const self = shared_from_this();
    // The bound `self` keeps the stream alive until the chain is through. A failure skips
    // "getchunks", but "finish" is added for both outcomes, so a probe that fails ends in
    // `OnFinishedDownload` too.
    boost::make_shared<twisted::defer>()
        ->addCallback("getsize", std::move(probe))
        ->addCallback("getchunks", std::bind_front(&HTTPDownloadStream::DeferRangeCallsWithThrottle, self))
        ->addBoth("finish", std::bind_front(&HTTPDownloadStream::OnFinishedDownload, self))
        ->callback(twisted::any_value::create());
    return true;
}

void HTTPDownloadStream::CancelDownload()
{
    // The host's pointer may be the one that a slot lets go of.
    auto const self = shared_from_this();

    std::unique_lock lock(mMutex);
    bool const hasChain = mPhase == Phase::kRunning;
    if (!hasChain && mPhase != Phase::kUnstarted && mPhase != Phase::kPaused)
        return;

    mPhase = Phase::kCanceling;
    if (mProgressItem)
    {
        mProgressItem->SetProgressState(ProgressState::kCanceled,
                                        WideLocalizedString("$$$/HTTPDownloadStream/FileTransferCanceled=Canceled"));
    }
    lock.unlock();

    // A running chain comes to `OnFinishedDownload` by itself once its requests have failed or
    // answered. Without a chain nobody else would call it.
    if (hasChain)
        StopRequests();
    else
        OnFinishedDownload(twisted::message_failure::create("cancel"));
}

HTTPDownloadStreamPtr HTTPDownloadStream::PauseDownload()
{
    auto const self = shared_from_this();
    HTTPDownloadManagerPtr const manager = LockManager();
    if (!manager)
    {
        // Nobody could resume it.
        CancelDownload();
        return nullptr;
    }

    std::unique_lock lock(mMutex);
    if (mPhase != Phase::kRunning && mPhase != Phase::kUnstarted)
        return nullptr;
    HTTPDownloadStreamPtr standIn = HandOver(manager);
    lock.unlock();

    mStateChanged.disconnect_all_slots();
    mDownloadComplete.disconnect_all_slots();
    StopRequests();
    // `OnFinishedDownload` returns early for a stream that was handed over, so the manager is told
    // here.
    manager->RemoveDownload(self);
    return standIn;
}

// The new stream gets the item, the open file and, by way of the manager, the saved state. This
// one is emptied, so that answers still on their way find nothing to write to.
HTTPDownloadStreamPtr HTTPDownloadStream::HandOver(HTTPDownloadManagerPtr const& manager)
{
    // A chunk is marked complete one step before it is counted.
    mState.mDownloadedSize = 0;
    for (HTTPDownloadChunk const& chunk : mState.mChunks)
        mState.mDownloadedSize += chunk.mComplete ? ByteRange{chunk.mStartByte, chunk.mEndByte}.Length() : 0;
    std::string savedState = kivcore::serialization::GetJSONUTF8String(WriteStreamState(mState), /*indent=*/false);

    // A download that is paused before its start has no item yet, and the new stream needs one.
    SetupProgressUI();
    HTTPDownloadStreamPtr standIn(new HTTPDownloadStream(std::move(mProgressItem), manager));
    // As soon as the manager knows the new stream, another thread may resume it. `Restore` then
    // waits for this lock until the item shows `kPaused`, so that state cannot overwrite
    // `kResumed`.
    std::scoped_lock const lock(standIn->mMutex);
    standIn->mByteStream = std::move(mByteStream);
    manager->PauseDownload(standIn, std::move(savedState));
    // The item's functions still point to this stream. They are set again, after the manager has
    // the saved state, so that a click on resume finds it.
    standIn->SetupProgressUI();
    standIn->mProgressItem->SetProgressState(ProgressState::kPaused, {});

    mPhase = Phase::kHandedOver;
    mManager.reset();
    mState.mOutput = mState.mTempFile = File();
    mState.mSize = mState.mDownloadedSize = 0;
    PublishProgress();
    return standIn;
}

void HTTPDownloadStream::Restore(HTTPDownloadStreamState state)
{
    std::scoped_lock const lock(mMutex);
    if (mPhase != Phase::kPaused)
        return;

    // From here `StartIfUnstarted` treats it like a new download, except that it keeps a byte
    // stream it already has, and a saved `mSize` turns the planning into a check.
    mPhase = Phase::kUnstarted;
    mState = std::move(state);
    PublishProgress();
    mProgressItem->SetProgressState(ProgressState::kResumed, {});
}

// The waiting chunks go first: each request that is cancelled frees a token for one of them.
void HTTPDownloadStream::StopRequests()
{
    std::vector<kivcore::utility::Guid> const withdrawn = WithdrawChunks();

    std::unique_lock lock(mMutex);
    RequestChannelPtr const channel = mChannel;
    lock.unlock();
    if (channel)
        channel->Cancel(withdrawn);
}

std::vector<kivcore::utility::Guid> HTTPDownloadStream::WithdrawChunks()
{
    std::unique_lock lock(mMutex);
    // The list is emptied under the lock, before any cancelling, because `cancel` may run
    // callbacks that lock the mutex. A step that comes later finds its index past the end, and a
    // second call has nothing to cancel.
    std::vector<HTTPDownloadChunk> const chunks = std::exchange(mState.mChunks, {});
    lock.unlock();

    std::vector<kivcore::utility::Guid> withdrawn;
    for (HTTPDownloadChunk const& chunk : chunks)
    {
        if (!chunk.mRequest)
            continue;
        chunk.mRequest->cancel();
        withdrawn.push_back(chunk.mID);
        TraceDownload<kTraceProgress>([&] { return "TryToCancelRequest: " + chunk.mID.ToString(); });
    }
    return withdrawn;
}

bool HTTPDownloadStream::Succeeded() const
{
    std::scoped_lock const lock(mMutex);
    return mDone && !mFailure && IsItemLive();
}

kivnet::ResponsePtr HTTPDownloadStream::Failed() const
{
    std::scoped_lock const lock(mMutex);
    return mFailure;
}

kivcore::utility::ImmutableString HTTPDownloadStream::GetURL() const
{
    std::scoped_lock const lock(mMutex);
    return mState.mUrl;
}

boost::posix_time::ptime HTTPDownloadStream::Started() const
{
    std::scoped_lock const lock(mMutex);
    return mState.mStarted;
}

HTTPDownloadManagerPtr HTTPDownloadStream::LockManager() const
{
    std::scoped_lock const lock(mMutex);
    return mManager.lock();
}

// What lies there already is not opened: it may be a link that leads anywhere, or another download's file.
void HTTPDownloadStream::CreateTempFile()
{
    // The suffix is appended and does not replace the extension: "a.zip" gives
    // "a.zip.download.bin", so "a.zip" and "a.tar" in one folder do not share a file.
    File const file(std::filesystem::path(mState.mOutput.Path().native() + ".download.bin"));
    file.Delete();
    mByteStream = std::make_unique<kivcore::filesupport::OPlatformByteStream>(file);
    mState.mTempFile = file;
}

void HTTPDownloadStream::DiscardTempFile()
{
    if (mByteStream && mByteStream->IsInPlace())
        SafeDelete(mByteStream->GetFile());
    mByteStream.reset();
    mState.mTempFile = File();
}

void HTTPDownloadStream::PublishProgress()
{
    // Until the probe has answered the size is 0, and the progress is 0 instead of a division by
    // zero. With 3 of 12 bytes it is 0.25.
    mProgress =
        mState.mSize == 0 ? 0.0f : static_cast<float>(mState.mDownloadedSize) / static_cast<float>(mState.mSize);
}

bool HTTPDownloadStream::IsItemLive() const
{
    return mProgressItem && mProgressItem->GetProgressState() != ProgressState::kCanceled;
}

void HTTPDownloadStream::SetupProgressUI()
{
    if (!mProgressItem)
        mProgressItem = GetOrCreateProgressCategory()->CreateProgressItem(mState.mOutput.GetName());

    mProgressItem->SetProgressItemPauseResumeNotificationFxn(
        [stream = weak_from_this()](ProgressItem& item, ProgressState const&) {
            WeakRefToStrongRefCall_OnProgressItemPausedResume(item, stream);
        });
    mProgressItem->SetProgressItemCancelationNotificationFxn([stream = weak_from_this()](ProgressItem& item) {
        return WeakRefToStrongRefCall_OnProgressItemCanceled(item, stream);
    });
}

intrusive_ptr<kivui::utility::ProgressCategory> HTTPDownloadStream::GetOrCreateProgressCategory()
{
    auto category = kivui::utility::ProgressCategoryContainer::GetInstance().GetOrCreateProgressCategory(
        WideLocalizedString("$$$/HTTPDownloadStream/ProgressCategoryTitle=Download File"));
    category->SetShowNumberOfProcessingProgressItems(true);
    return category;
}

bool HTTPDownloadStream::WeakRefToStrongRefCall_OnProgressItemCanceled(
    ProgressItem&, boost::weak_ptr<HTTPDownloadStream> const& weakStream)
{
    HTTPDownloadStreamPtr const stream = weakStream.lock();
    if (stream)
        stream->CancelDownload();
    return stream != nullptr;
}

void HTTPDownloadStream::WeakRefToStrongRefCall_OnProgressItemPausedResume(
    ProgressItem& item, boost::weak_ptr<HTTPDownloadStream> const& weakStream)
{
    HTTPDownloadStreamPtr const stream = weakStream.lock();
    if (!stream)
        return;

    // The item's state tells which way the click goes. After a pause the item belongs to the new
    // stream, so `stream` is then the one that `ResumeDownload` accepts.
    if (item.GetProgressState() != ProgressState::kPaused)
        stream->PauseDownload();
    else if (HTTPDownloadManagerPtr const manager = stream->LockManager())
        manager->ResumeDownload(stream, /*start=*/true);
}

} // namespace kivworkspace::http
