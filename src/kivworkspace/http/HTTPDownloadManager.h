#pragma once

#include <kivworkspace/http/HTTPDownloadStream.h>

#include <kivnet/http/RequestProcessor.h>

#include <map>
#include <mutex>
#include <vector>

namespace twisted {
class DeferredSemaphore;
}

namespace kivworkspace::http {

/// Owns downloads, and limits how many chunk requests all of them together have under way. Hold it in a
/// `boost::shared_ptr`; letting it go cancels nothing, so call `FlushAllDownloads` first.
///
/// Safe on any thread. Signals come on worker threads, or inside a call that ends a download, and under no lock: a slot
/// may start, pause, resume and cancel downloads.
class KIVWORKSPACE_API HTTPDownloadManager : public boost::enable_shared_from_this<HTTPDownloadManager>
{
public:
    static constexpr unsigned kDefaultConcurrencyLimit = 5;
    static constexpr unsigned kDefaultChunkSize = 5 * 1024 * 1024;

    /// Throws `std::invalid_argument` when either is 0.
    explicit HTTPDownloadManager(unsigned concurrencyLimit = kDefaultConcurrencyLimit,
                                 unsigned chunkSize = kDefaultChunkSize);

    /// When starting throws, the stream stays among the running ones, unstarted.
    HTTPDownloadStreamPtr NewDownload(kivcore::utility::ImmutableString const& url,
                                      kivcore::filesupport::File const& output, kivnet::Headers const& headers,
                                      bool start);

    /// Takes the stream that `HTTPDownloadStream::PauseDownload` returned, and ignores any other.
    void ResumeDownload(HTTPDownloadStreamPtr const& stream, bool start);

    /// Paused downloads stay as they are.
    void CancelAllDownloads();

    /// Cancels them, and waits up to a minute for them to end.
    void FlushAllDownloads();

    /// For the downloads that start from now on.
    void OverrideRequestProcessor(kivnet::http::RequestProcessorPtr const& processor);

    /// A chunk has arrived. Handlers run on another thread, or on the caller's own when a chunk is in before
    /// `NewDownload` returns: a handler must not wait for the thread that started the download.
    DownloadSignal& GetStateChangedSignal() { return mStateChanged; }

    /// A stream has left the manager: it has ended, or (when it is not `IsDone`) was paused.
    DownloadSignal& GetDownloadCompleteSignal() { return mDownloadComplete; }

protected:
    void ResumeDownload(HTTPDownloadStreamPtr const& stream, std::string const& savedState, bool start);
    void PauseDownload(HTTPDownloadStreamPtr const& stream, std::string savedState);
    void RemoveDownload(HTTPDownloadStreamPtr const& stream);

private:
    friend class HTTPDownloadStream;

    kivnet::http::RequestProcessorPtr GetRequestProcessor() const;
    std::vector<HTTPDownloadStreamPtr> GetRunningStreams() const;

    boost::shared_ptr<twisted::DeferredSemaphore> const mThrottle;
    unsigned const mChunkSize;
    DownloadSignal mStateChanged;
    DownloadSignal mDownloadComplete;

    /// Nothing is called under it, so a stream may take it under its own.
    mutable std::mutex mMutex;
    std::vector<HTTPDownloadStreamPtr> mRunning;
    std::map<HTTPDownloadStreamPtr, std::string> mPaused;
    kivnet::http::RequestProcessorPtr mProcessor;
};

} // namespace kivworkspace::http
