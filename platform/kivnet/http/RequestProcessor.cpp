#include <kivnet/http/RequestProcessor.h>

#include <kivcore/threads/ThreadID.h>
#include <kivcore/utility/Immortal.h>
#include <kivnet/http/Transfer.h>

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace kivnet::http {
namespace {

using kivcore::utility::Guid;
using kivcore::utility::Immortal;

/// The network thread's work: drives all transfers, and takes orders from other threads.
class TransferLoop
{
public:
    /// A transfer to start, or the id of one to cancel.
    using Order = std::variant<std::unique_ptr<Transfer>, Guid>;

    explicit TransferLoop(ProcessorOptions options) : mOptions(std::move(options))
    {
        static CURLcode const initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (initialized == CURLE_OK)
            mMulti.reset(curl_multi_init());
        if (!mMulti)
            throw std::runtime_error("libcurl could not be initialized");

        // Parallel ranges are worth having because each gets a connection, with its own share of the bandwidth.
        curl_multi_setopt(mMulti.get(), CURLMOPT_PIPELINING, CURLPIPE_NOTHING);
        curl_multi_setopt(mMulti.get(), CURLMOPT_MAXCONNECTS, kKeptConnections);
    }

    /// False once the loop has been told to stop.
    bool Post(Order order)
    {
        std::scoped_lock const lock(mMutex);
        if (mStopping)
            return false;
        mOrders.push_back(std::move(order));
        curl_multi_wakeup(mMulti.get());
        return true;
    }

    void Stop()
    {
        std::scoped_lock const lock(mMutex);
        mStopping = true;
        curl_multi_wakeup(mMulti.get());
    }

    void Run()
    {
        while (TakeOrders())
        {
            int running = 0;
            curl_multi_perform(mMulti.get(), &running);
            CollectFinished();
            mBodies->TrimIfIdle();
            curl_multi_poll(mMulti.get(), nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
        while (!mActive.empty())
            Remove(mActive.begin()->first)->Complete(MakeCanceledResponse());
    }

private:
    static constexpr long kKeptConnections = 32;
    static constexpr int kIdleWaitMilliseconds = 60'000;

    /// Answers whether to go on.
    bool TakeOrders()
    {
        std::unique_lock lock(mMutex);
        std::vector<Order> orders = std::exchange(mOrders, {});
        bool const stopping = mStopping;
        lock.unlock();

        for (Order& order : orders)
        {
            if (auto const* id = std::get_if<Guid>(&order))
                Cancel(*id);
            else
                Start(std::get<std::unique_ptr<Transfer>>(std::move(order)));
        }
        return !stopping;
    }

    void Start(std::unique_ptr<Transfer> transfer)
    {
        CURL* const handle = transfer->Prepare(mOptions, *mBodies);
        if (CURLMcode const error = curl_multi_add_handle(mMulti.get(), handle); error != CURLM_OK)
            transfer->Complete(MakeResponse(kStatusNoAnswer, curl_multi_strerror(error)));
        else
            mActive.emplace(handle, std::move(transfer));
    }

    void Cancel(Guid const& id)
    {
        for (auto next = mActive.begin(); next != mActive.end();)
        {
            if (auto const& [handle, transfer] = *next++; transfer->GetID() == id)
                Remove(handle)->Complete(MakeCanceledResponse());
        }
    }

    void CollectFinished()
    {
        int left = 0;
        while (CURLMsg const* message = curl_multi_info_read(mMulti.get(), &left))
        {
            CURLcode const outcome = message->data.result;
            std::unique_ptr<Transfer> transfer = Remove(message->easy_handle);
            if (transfer->FollowRedirect(outcome))
                Start(std::move(transfer));
            else
                transfer->Complete(transfer->TakeResponse(outcome));
        }
    }

    std::unique_ptr<Transfer> Remove(CURL* handle)
    {
        curl_multi_remove_handle(mMulti.get(), handle);
        return std::move(mActive.extract(handle).mapped());
    }

    ProcessorOptions const mOptions;
    boost::shared_ptr<BodyPool> const mBodies = boost::make_shared<BodyPool>();
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{nullptr, curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> mActive;

    std::mutex mMutex;
    std::vector<Order> mOrders;
    bool mStopping = false;
};

/// TLS writes to a connection that the server has closed would otherwise end the host's process.
void BlockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

class CurlProcessor : public RequestProcessor
{
public:
    explicit CurlProcessor(ProcessorOptions const& options)
        : mLoop(std::make_shared<TransferLoop>(options)), mThread([loop = mLoop] {
              kivcore::threads::SetCurrentThreadName("Network");
              BlockBrokenPipeSignal();
              loop->Run();
          })
    {}

    ~CurlProcessor() override { Stop(); }

    void Stop()
    {
        mLoop->Stop();
        // A completion function may hold the last reference to the processor.
        if (mThread.get_id() == std::this_thread::get_id())
            mThread.detach();
        else if (mThread.joinable())
            mThread.join();
    }

    void CancelRequest(Guid const& id) override { mLoop->Post(id); }

    bool Get(Guid const& id, Completion completion, kivcore::utility::ImmutableString const& url,
             Headers const& headers, Configuration const& configuration) override
    {
        return Transfer::IsAcceptable(url.str(), headers) &&
               mLoop->Post(std::make_unique<Transfer>(id, std::move(completion), url.str(), headers, configuration));
    }

private:
    std::shared_ptr<TransferLoop> const mLoop;
    std::thread mThread;
};

ProcessorOptions OptionsFromEnvironment()
{
    ProcessorOptions options;
    for (char const* variable : {"SSL_CERT_FILE", "CURL_CA_BUNDLE"})
    {
        if (char const* file = std::getenv(variable); file && *file)
            options.certificateFile = file;
    }
    return options;
}

struct GlobalProcessor
{
    // The thread has to be out of the TLS library before that library's own exit handler runs.
    GlobalProcessor()
    {
        std::atexit([] { Immortal<GlobalProcessor>().processor->Stop(); });
    }

    boost::shared_ptr<CurlProcessor> const processor = boost::make_shared<CurlProcessor>(OptionsFromEnvironment());
};

} // namespace

RequestProcessorPtr CreateRequestProcessor(ProcessorOptions const& options)
{
    return boost::make_shared<CurlProcessor>(options);
}

RequestProcessorPtr GetGlobalRequestProcessor()
{
    return Immortal<GlobalProcessor>().processor;
}

} // namespace kivnet::http
