/*
 * Keeps track of downloads from their creation until their end has been announced, and saves the
 * state of paused ones as JSON text. `mMutex` guards both the running and the paused streams, but
 * is not held while a stream or a slot is called, so these can call the manager in turn. The
 * request processor is exchanged atomically, without that lock.
 */
#include <kivworkspace/http/HTTPDownloadManager.h>

#include <kivworkspace/deferred/DeferredSemaphore.h>
#include <kivworkspace/http/DownloadTrace.h>

#include <kivcore/utility/ScopeExit.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <thread>

namespace kivworkspace::http {
namespace {

constexpr std::chrono::seconds kFlushTimeLimit{60};
constexpr std::chrono::milliseconds kFlushPollInterval{50};

} // namespace

HTTPDownloadManager::HTTPDownloadManager(unsigned concurrencyLimit, unsigned chunkSize)
    : mThrottle(boost::make_shared<twisted::DeferredSemaphore>(std::min<unsigned>(concurrencyLimit, INT_MAX))),
      mChunkSize(chunkSize),
      mProcessor(kivnet::http::GetGlobalRequestProcessor())
{
    if (concurrencyLimit == 0 || chunkSize == 0)
        throw std::invalid_argument("the concurrency limit and the chunk size must not be 0");

    // Asking lists the category, so that its volume can be turned up before the first download.
    kivcore::debug::TraceEnabled(kTraceCategory, kTraceErrors);
}

HTTPDownloadStreamPtr HTTPDownloadManager::NewDownload(kivcore::utility::ImmutableString const& url,
                                                       kivcore::filesupport::File const& output,
                                                       kivnet::Headers const& headers, bool start)
{
    // `shared_from_this` requires that the manager itself is owned by a shared pointer.
    HTTPDownloadStreamPtr stream(new HTTPDownloadStream(url, headers, output, shared_from_this()));
    {
        std::scoped_lock const lock(mMutex);
        // Listed before it starts, because `RemoveDownload` ignores a stream that is not listed,
        // and a quick download could end before it was.
        mRunning.push_back(stream);
    }
    if (start)
        stream->StartIfUnstarted();
    return stream;
}

void HTTPDownloadManager::ResumeDownload(HTTPDownloadStreamPtr const& stream, bool start)
{
    std::unique_lock lock(mMutex);
    // Taking the entry out under the lock means that of two calls at once only one resumes the
    // stream; the other finds nothing. The extracted node still owns the saved text after the
    // unlock.
    auto const paused = mPaused.extract(stream);
    if (!paused)
        return;
    mRunning.push_back(stream);
    lock.unlock();

    ResumeDownload(stream, paused.mapped(), start);
}

void HTTPDownloadManager::ResumeDownload(HTTPDownloadStreamPtr const& stream, std::string const& savedState, bool start)
{
    stream->Restore(ReadStreamState(kivcore::serialization::JSONParse(savedState)));
    if (start)
        stream->StartIfUnstarted();
}

void HTTPDownloadManager::PauseDownload(HTTPDownloadStreamPtr const& stream, std::string savedState)
{
    std::scoped_lock const lock(mMutex);
    mPaused[stream] = std::move(savedState);
}

void HTTPDownloadManager::RemoveDownload(HTTPDownloadStreamPtr const& stream)
{
    {
        std::scoped_lock const lock(mMutex);
        if (std::ranges::find(mRunning, stream) == mRunning.end() && !mPaused.contains(stream))
            return;
    }

    // The stream stays listed while the slots run, so that a flush waits for them.
    kivcore::utility::ScopeExit const erase([&] {
        std::scoped_lock const lock(mMutex);
        std::erase(mRunning, stream);
        mPaused.erase(stream);
    });
    // The guard above takes the stream off both lists even if a slot throws. After that, another
    // call for the same stream announces nothing.
    mDownloadComplete(shared_from_this(), stream);
}

void HTTPDownloadManager::CancelAllDownloads()
{
    // The loop runs over a copy, so a cancelled stream that gets removed meanwhile does not
    // disturb it.
    for (HTTPDownloadStreamPtr const& stream : GetRunningStreams())
        stream->CancelDownload();
}

void HTTPDownloadManager::FlushAllDownloads()
{
    CancelAllDownloads();

    auto const deadline = std::chrono::steady_clock::now() + kFlushTimeLimit;
    // Streams leave the list through `RemoveDownload`, so this looks every 50 ms whether it is
    // empty and gives up after 60 seconds, even if some are left. Called from a completion slot,
    // it would wait the full time, as that slot's own stream stays listed until the slot returns.
    while (!GetRunningStreams().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kFlushPollInterval);
}

void HTTPDownloadManager::OverrideRequestProcessor(kivnet::http::RequestProcessorPtr const& processor)
{
    boost::atomic_store(&mProcessor, processor);
}

kivnet::http::RequestProcessorPtr HTTPDownloadManager::GetRequestProcessor() const
{
    // Pairs with the atomic store. A caller's pointer keeps the old processor alive after an
    // exchange.
    return boost::atomic_load(&mProcessor);
}

std::vector<HTTPDownloadStreamPtr> HTTPDownloadManager::GetRunningStreams() const
{
    std::scoped_lock const lock(mMutex);
    return mRunning;
}

} // namespace kivworkspace::http
