#pragma once

#include <kivworkspace/deferred/Result.h>
#include <kivworkspace/http/HTTPDownloadStreamState.h>

#include <kivui/utility/ProgressRegistry.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/signals2/signal.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace kivcore::filesupport {
class OPlatformByteStream;
}

namespace twisted {
class DeferredSemaphore;
}

namespace kivworkspace::http {

class HTTPDownloadManager;
class HTTPDownloadStream;
class RequestChannel;
struct AssetMeta;
struct ByteRange;

using HTTPDownloadManagerPtr = boost::shared_ptr<HTTPDownloadManager>;
using HTTPDownloadStreamPtr = boost::shared_ptr<HTTPDownloadStream>;
using DownloadSignal = boost::signals2::signal<void(HTTPDownloadManagerPtr const&, HTTPDownloadStreamPtr const&)>;

/// One download, made by an `HTTPDownloadManager`. It learns the file's size, fetches the file in parallel chunks into
/// "<output>.download.bin", and gives that the output's name once it is whole; until then an existing output is not
/// touched. It shows itself as an item of the progress registry. Safe on any thread.
class KIVWORKSPACE_API HTTPDownloadStream : public boost::enable_shared_from_this<HTTPDownloadStream>
{
public:
    ~HTTPDownloadStream();

    /// Throws when the download was started before, the manager is gone, or the temporary file cannot be made. Whatever
    /// goes wrong later is told by `Failed`.
    void StartDownload();

    /// Ends the download: at once, or when its requests that are under way have answered. Does nothing after the end.
    void CancelDownload();

    /// Hands the download over to a new stream, which is returned and waits for `HTTPDownloadManager::ResumeDownload`.
    /// This stream and the slots of its signals are finished with. Null when there was nothing to pause.
    HTTPDownloadStreamPtr PauseDownload();

    /// From 0 to 1.
    float Progress() const { return mProgress; }

    bool IsDone() const { return mDone; }
    bool Succeeded() const;

    /// Null unless the download failed. The status is the server's if it gave one, and the payload tells the reason.
    kivnet::ResponsePtr Failed() const;

    kivcore::utility::ImmutableString GetURL() const;

    /// In UTC.
    boost::posix_time::ptime Started() const;

    DownloadSignal& GetStateChangedSignal() { return mStateChanged; }
    DownloadSignal& GetDownloadCompleteSignal() { return mDownloadComplete; }

protected:
    using ProgressItem = kivui::utility::ProgressItem;

    HTTPDownloadStream(kivcore::utility::ImmutableString const& url, kivnet::Headers const& headers,
                       kivcore::filesupport::File const& output, HTTPDownloadManagerPtr const& manager);

    /// The stream that stands for a paused download.
    HTTPDownloadStream(intrusive_ptr<ProgressItem> item, HTTPDownloadManagerPtr const& manager);

    twisted::result_ptr DeferRangeCallsWithThrottle(twisted::result_ptr const& probed);
    twisted::result_ptr OnSaveChunkToDisk(twisted::result_ptr const& answer, ByteRange range) const;
    twisted::result_ptr OnSetCompleteChunk(twisted::result_ptr const& current, unsigned index);
    twisted::result_ptr OnUpdateProgress(twisted::result_ptr const& current, std::uint64_t byteCount);
    twisted::result_ptr OnJoinChunks(twisted::result_ptr const& chunks);
    twisted::result_ptr OnFinishedDownload(twisted::result_ptr const& outcome);
    void OnCompleted(HTTPDownloadManagerPtr const& manager);

    void SetupProgressUI();
    static intrusive_ptr<kivui::utility::ProgressCategory> GetOrCreateProgressCategory();
    static bool WeakRefToStrongRefCall_OnProgressItemCanceled(ProgressItem& item,
                                                              boost::weak_ptr<HTTPDownloadStream> const& weakStream);
    static void
    WeakRefToStrongRefCall_OnProgressItemPausedResume(ProgressItem& item,
                                                      boost::weak_ptr<HTTPDownloadStream> const& weakStream);

private:
    friend class HTTPDownloadManager;

    enum class Phase
    {
        kUnstarted,
        kRunning,
        kCanceling,
        kPaused,     ///< Stands for a paused download.
        kHandedOver, ///< Was paused; another stream has the download now.
        kEnded
    };

    bool StartIfUnstarted();
    void Restore(HTTPDownloadStreamState state);
    twisted::result_ptr RequestChunksFrom(boost::shared_ptr<twisted::DeferredSemaphore> const& throttle,
                                          unsigned firstIndex);
    boost::shared_ptr<twisted::defer> RequestChunk(twisted::DeferredSemaphore& throttle, unsigned index);
    void StopRequests();

    /// Cancels the chunks that wait for their turn or their answer. Returns the ids of their requests.
    std::vector<kivcore::utility::Guid> WithdrawChunks();
    HTTPDownloadManagerPtr LockManager() const;

    // These need the mutex held.
    void CreateTempFile();
    void DiscardTempFile();
    void PlanChunks(AssetMeta const& asset, unsigned chunkSize);
    void CheckResumable(AssetMeta const& asset, unsigned chunkSize) const;
    HTTPDownloadStreamPtr HandOver(HTTPDownloadManagerPtr const& manager);
    void PublishProgress();
    bool IsItemLive() const;

    kivcore::utility::Guid const mID = kivcore::utility::Guid::CreateUnique();
    std::atomic<bool> mDone{false};
    std::atomic<float> mProgress{0};
    DownloadSignal mStateChanged;
    DownloadSignal mDownloadComplete;

    /// Guards all below. Never held while a deferred is fired, a request is made or cancelled, or a signal is sent.
    mutable std::mutex mMutex;
    Phase mPhase;
    HTTPDownloadStreamState mState;
    boost::weak_ptr<HTTPDownloadManager> mManager;
    boost::shared_ptr<RequestChannel> mChannel;
    kivnet::ResponsePtr mFailure;
    intrusive_ptr<ProgressItem> mProgressItem;

    /// Stays open through a pause, which is how the temporary file is told from a later one of the same name.
    std::unique_ptr<kivcore::filesupport::OPlatformByteStream> mByteStream;
};

/// Deletes the file, and traces a failure instead of throwing.
void SafeDelete(kivcore::filesupport::File const& file);

} // namespace kivworkspace::http
