// Downloads over real sockets, on real threads.

#include "http/DownloadTest.h"
#include "support/servers/Nginx.h"
#include "support/servers/ScriptedServer.h"

#include <kivcore/threads/Gate.h>

#include <condition_variable>
#include <deque>

namespace {

using namespace test;
using namespace kivcore::threads;
using Answer = ScriptedServer::Answer;
using Delivery = ScriptedServer::Delivery;
using Request = ScriptedServer::Request;

/// The IO-bound pool under a clock on which every delay has already passed.
class ImpatientExecutor : public AsyncThreadedExecutor
{
public:
    bool CanExecuteHere() const override { return mPool->CanExecuteHere(); }

protected:
    void DoExecute(Job job, Delay) override { mPool->Execute(std::move(job)); }

private:
    boost::shared_ptr<AsyncThreadedExecutor> const mPool = GetIOBoundExecutor();
};

class Servers : public DownloadTest
{
protected:
    static constexpr unsigned kChunkSize = 16 * 1024;

    Servers()
    {
        SetIOBoundExecutor(boost::make_shared<ImpatientExecutor>());
        MakeManager({});
    }

    void MakeManager(kivnet::http::ProcessorOptions const& options, unsigned chunkSize = kChunkSize)
    {
        manager = boost::make_shared<HTTPDownloadManager>(5, chunkSize);
        manager->OverrideRequestProcessor(kivnet::http::CreateRequestProcessor(options));
        manager->GetDownloadCompleteSignal().connect([ends = mEnds](auto const&, auto const&) {
            std::scoped_lock const lock(ends->mutex);
            ends->happened.notify_all();
        });
    }

    HTTPDownloadStreamPtr Await(HTTPDownloadStreamPtr const& stream)
    {
        std::unique_lock lock(mEnds->mutex);
        EXPECT_TRUE(mEnds->happened.wait_for(lock, std::chrono::minutes(1), [&] { return stream->IsDone(); }));
        return stream;
    }

    std::string const file = RandomBytes(10 * kChunkSize + 1);

private:
    struct Ends
    {
        std::mutex mutex;
        std::condition_variable happened;
    };
    std::shared_ptr<Ends> const mEnds = std::make_shared<Ends>();
};

TEST_F(Servers, NginxPlainAndWithTLS)
{
    Nginx nginx;
    nginx.files.Write("empty", "");
    nginx.files.Write("file", file);
    ExpectFailure(Await(Download(nginx.URL("/missing"))), "404 Not Found", 404);
    ExpectFailure(Await(Download(nginx.URL("/empty"))), "outSize <= 0");
    ExpectFailure(Await(Download(nginx.SecureURL("/file"))), "certificate", kivnet::kStatusUntrusted);

    MakeManager({.certificateFile = nginx.GetCertificateFile()});
    for (std::size_t const size : {std::size_t{1}, std::size_t{kChunkSize}, std::size_t{kChunkSize + 1}, file.size()})
    {
        nginx.files.Write("file", file.substr(0, size));
        for (std::string const& url : {nginx.URL("/file"), nginx.SecureURL("/file")})
        {
            folder.Write("out", "old");
            ExpectSuccess(Await(Download(url)), file.substr(0, size));
        }
    }
}

TEST_F(Servers, ErrorsDroppedConnectionsAndRedirectsAreRiddenOut)
{
    std::map<std::string, int> tries;
    ScriptedServer mirror([&](Request const& request) {
        Answer answer = ScriptedServer::ServeRange(request, file);
        int const attempt = ++tries[request.Header("RANGE")];
        answer.delivery = attempt == 2 ? Delivery::kCutOff : Delivery::kWhole;
        return attempt == 1 ? Answer{503, "busy"} : answer;
    });
    ScriptedServer origin([&](Request const& request) {
        return request.Header("AUTHORIZATION") == "token" ? ScriptedServer::Redirect(mirror.URL()) : Answer{401};
    });

    ExpectSuccess(Await(Download(origin.URL(), {{"Authorization", "token"}})), file);
    for (Request const& request : mirror.GetRequests())
        EXPECT_EQ(request.Header("AUTHORIZATION"), "");
    manager.reset();
}

TEST_F(Servers, AServerThatIgnoresRangesCanDeliverOnlyOneChunk)
{
    ScriptedServer server([&](Request const& request) {
        return Answer{200, request.target == "/small" ? "ab" : file};
    });
    ExpectFailure(Await(Download(server.URL())), "inBodySize != inSize");
    ExpectSuccess(Await(Download(server.URL("/small"))), "ab");
    manager.reset();
}

TEST_F(Servers, AFileThatChangesOnTheWayFails)
{
    int requests = 0;
    ScriptedServer server([&](Request const& request) {
        return ++requests < 5 ? ScriptedServer::ServeRange(request, file)
                              : ScriptedServer::ServeRange(request, RandomBytes(file.size(), 2), "\"2\"");
    });
    ExpectFailure(Await(Download(server.URL())), "the file changed during the download");
    manager.reset();
}

TEST_F(Servers, FlushingEndsDownloadsThatHaveStalled)
{
    ScriptedServer server([&](Request const& request) {
        Answer answer = ScriptedServer::ServeRange(request, "abcd");
        answer.delivery = answer.body.size() > 1 ? Delivery::kStalled : Delivery::kWhole;
        return answer;
    });
    auto const stream = Download(server.URL());
    server.AwaitStall();

    manager->FlushAllDownloads();
    ExpectFailure(stream, "cancel", kivnet::kStatusCanceled);
}

/// A download that any thread may do anything to. Its handle moves on with each pause.
class Victim
{
public:
    Victim(HTTPDownloadManager& manager, std::string const& url, std::filesystem::path const& output)
        : mManager(manager), mStream(manager.NewDownload(url, kivcore::filesupport::File(output), {}, /*start=*/false))
    {}

    HTTPDownloadStreamPtr Get() const { return boost::atomic_load(&mStream); }

    void Run() const
    {
        auto const stream = Get();
        mManager.ResumeDownload(stream, /*start=*/false);
        try
        {
            stream->StartDownload();
        }
        catch (std::runtime_error const& error)
        {
            EXPECT_STREQ(error.what(), "download already started");
        }
    }

    void Pause()
    {
        auto expected = Get();
        auto const standIn = expected->PauseDownload();
        EXPECT_TRUE(!standIn || boost::atomic_compare_exchange(&mStream, &expected, standIn));
    }

    void Cancel()
    {
        wasCancelled = true;
        Get()->CancelDownload();
    }

    std::atomic<bool> wasCancelled{false};

private:
    HTTPDownloadManager& mManager;
    HTTPDownloadStreamPtr mStream;
};

TEST_F(Servers, StartPauseResumeAndCancelFromManyThreadsEndInTheBytesOrInNothing)
{
    Nginx nginx;
    nginx.files.Write("file", file);
    MakeManager({}, /*chunkSize=*/4096);

    for (unsigned seed = 0; seed < 20; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ScratchFolder outputs;
        std::deque<Victim> victims;
        for (int i = 0; i < 4; ++i)
            victims.emplace_back(*manager, nginx.URL("/file"), outputs / std::to_string(i));

        // A meddler goes on when a chunk arrives, so that its blows land in the middle of the work.
        auto const arrived = std::make_shared<Gate>(/*open=*/false);
        boost::signals2::scoped_connection const pace =
            manager->GetStateChangedSignal().connect([arrived](auto const&, auto const&) { arrived->Open(); });
        auto const meddle = [&](unsigned threadSeed) {
            std::minstd_rand random(threadSeed);
            for (int step = 0; step < 60; ++step)
            {
                Victim& victim = victims[random() % victims.size()];
                if (auto const choice = random() % 200; choice == 0)
                    victim.Cancel();
                else if (choice < 60)
                    victim.Pause();
                else
                    victim.Run();
                arrived->Close();
                arrived->PassThrough(static_cast<int>(random() % 4));
            }
        };
        {
            std::jthread const threads[] = {std::jthread(meddle, 3 * seed + 1), std::jthread(meddle, 3 * seed + 2),
                                            std::jthread(meddle, 3 * seed + 3)};
        }

        for (std::size_t i = 0; i < victims.size(); ++i)
        {
            victims[i].Run();
            auto const stream = Await(victims[i].Get());
            std::string const name = std::to_string(i);
            EXPECT_TRUE(stream->Succeeded() || victims[i].wasCancelled);
            EXPECT_TRUE(stream->Failed() ? !outputs.Names().contains(name) : outputs.Read(name) == file);
            EXPECT_FALSE(outputs.Names().contains(name + ".download.bin"));
        }
        ASSERT_FALSE(HasFailure());
    }
}

} // namespace
