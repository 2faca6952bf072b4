// Downloads over a network that the test works by hand, so that every order of events can be staged.

#include "http/DownloadTest.h"

#include <kivworkspace/http/DownloadRequests.h>

#include <kivcore/filesupport/FileFaults.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <deque>

namespace {

using namespace std::chrono_literals;
using namespace test;
using kivcore::threads::Delay;
using kivcore::threads::Job;
using kivcore::utility::Guid;
using kivnet::MakeResponse;
using kivworkspace::http::GetHeader;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ManualExecutor : public kivcore::threads::AsyncThreadedExecutor
{
public:
    bool CanExecuteHere() const override { return true; }

    void Advance(Delay time = 0s)
    {
        mNow += time;
        while (!mJobs.empty() && mJobs.begin()->first <= mNow)
            mJobs.extract(mJobs.begin()).mapped()();
    }

protected:
    void DoExecute(Job job, Delay delay) override { mJobs.emplace(mNow + delay, std::move(job)); }

private:
    Delay mNow{0};
    std::multimap<Delay, Job> mJobs;
};

struct ManualNetwork : kivnet::http::RequestProcessor
{
    struct Request
    {
        Guid id;
        Completion complete;
        std::string url;
        kivnet::Headers headers;
    };

    void CancelRequest(Guid const& id) override
    {
        cancelled.push_back(id);
        auto const request = std::ranges::find(open, id, &Request::id);
        if (request == open.end() || !cancelsInTime)
            return;
        request->complete(id, kivnet::MakeCanceledResponse());
        open.erase(request);
    }

    bool Get(Guid const& id, Completion completion, kivcore::utility::ImmutableString const& url,
             kivnet::Headers const& headers, kivnet::Configuration const&) override
    {
        if (accepts)
            open.push_back({id, completion, url.str(), headers});
        return accepts;
    }

    std::deque<Request> open;
    std::vector<Guid> cancelled;
    bool accepts = true;
    bool cancelsInTime = true;
};

/// Two requests at a time, for chunks of four bytes.
class Stream : public DownloadTest
{
protected:
    Stream()
    {
        kivcore::threads::SetIOBoundExecutor(executor);
        manager = boost::make_shared<HTTPDownloadManager>(2, 4);
        manager->OverrideRequestProcessor(network);
    }

    ~Stream() override
    {
        while (!network->open.empty())
            Answer(kivnet::MakeCanceledResponse());
        executor->Advance();
    }

    HTTPDownloadStreamPtr Start() { return Download("http://host/file"); }

    std::vector<std::string> OpenRanges() const
    {
        executor->Advance();
        std::vector<std::string> ranges;
        for (auto const& request : network->open)
            ranges.push_back(GetHeader(request.headers, "RANGE").substr(6));
        return ranges;
    }

    void Answer(kivnet::ResponsePtr const& response, std::size_t index = 0)
    {
        auto const request = network->open.at(index);
        network->open.erase(network->open.begin() + index);
        request.complete(request.id, response);
        executor->Advance();
    }

    /// Answers as a good server would.
    void Serve(std::size_t index = 0)
    {
        std::string const range = OpenRanges().at(index);
        std::size_t const first = std::stoul(range);
        std::size_t const last = std::stoul(range.substr(range.find('-') + 1));
        Answer(MakeResponse(206, file.substr(first, last - first + 1),
                            {{"CONTENT-RANGE", "bytes " + range + "/" + std::to_string(file.size())}, {"ETAG", eTag}}),
               index);
    }

    void ServeAll()
    {
        while (!OpenRanges().empty())
            Serve();
    }

    /// With the second of its four chunks on disk.
    HTTPDownloadStreamPtr StartAndPause()
    {
        auto const stream = Start();
        Serve();
        Serve(1);
        return stream->PauseDownload();
    }

    std::string file = "abcdefghijklm";
    std::string eTag = "1";
    boost::shared_ptr<ManualExecutor> executor = boost::make_shared<ManualExecutor>();
    boost::shared_ptr<ManualNetwork> network = boost::make_shared<ManualNetwork>();
};

TEST_F(Stream, ChunksAreThrottledWrittenInAnyOrderAndReported)
{
    std::string story;
    manager->GetStateChangedSignal().connect([&](auto const&, auto const&) { story += "."; });
    manager->GetDownloadCompleteSignal().connect([&](auto const&, auto const&) { story += " manager"; });
    auto const stream = Start();
    stream->GetDownloadCompleteSignal().connect([&](auto const&, auto const&) { story += " stream"; });
    EXPECT_THROW(stream->StartDownload(), std::runtime_error);
    EXPECT_THAT(OpenRanges(), ElementsAre("0-0"));

    Serve();
    EXPECT_THAT(OpenRanges(), ElementsAre("0-3", "4-7"));
    Serve(1);
    Serve(1);
    EXPECT_THAT(OpenRanges(), ElementsAre("0-3", "12-12"));
    EXPECT_FLOAT_EQ(stream->Progress(), 8.0f / 13);
    EXPECT_EQ(Item()->GetSnapshot().toolTip, u"Downloaded 8 bytes of 13 bytes");
    EXPECT_EQ(folder.Read("out"), "old");

    ServeAll();
    EXPECT_FALSE(stream->PauseDownload());
    stream->CancelDownload();
    ExpectSuccess(stream, file);
    EXPECT_EQ(story, ".... stream manager");
    EXPECT_EQ(Item()->GetProgressState(), ProgressState::kDone);
}

TEST_F(Stream, AFileOfThousandsOfChunksArrivesWhole)
{
    file = RandomBytes(4 * 2048 + 1);
    auto const stream = Start();
    ServeAll();
    ExpectSuccess(stream, file);
}

TEST_F(Stream, LettingTheManagerGoCancelsNoChunkHoweverManyThereAre)
{
    file = RandomBytes(4 * 1024 + 1);
    auto const stream = Start();
    Serve();
    manager.reset();
    ServeAll();
    EXPECT_TRUE(folder.Read("out") == file);
}

TEST_F(Stream, AServerInTroubleIsTriedSixTimesAtGrowingIntervals)
{
    auto const stream = Start();
    for (auto const wait : {2s, 4s, 8s, 16s, 32s})
    {
        Answer(MakeResponse(wait == 4s ? 0 : 503, "busy"));
        executor->Advance(wait - 1ms);
        EXPECT_THAT(OpenRanges(), IsEmpty());
        executor->Advance(1ms);
    }
    Answer(MakeResponse(503, "still busy"));
    ExpectFailure(stream, "still busy", 503);
    EXPECT_EQ(Item()->GetSnapshot().statusMessage, u"Failed: 503 Service Unavailable");
}

TEST_F(Stream, TheUserIsToldWhyADownloadFailedInWordsAndNotInMarkup)
{
    std::pair<kivnet::ResponsePtr, std::u16string> const cases[] = {
        {MakeResponse(404, ""), u"Failed: 404 Not Found"},
        {MakeResponse(403, "<html><title>403 Forbidden</title></html>"), u"Failed: 403 Forbidden"},
        {MakeResponse(470, "?"), u"Failed: status 470"},
        {MakeResponse(kivnet::kStatusUntrusted, "SSL certificate problem"), u"Failed: SSL certificate problem"}};
    for (auto const& [response, message] : cases)
    {
        Start();
        Answer(response);
        EXPECT_EQ(Item()->GetSnapshot().statusMessage, message);
    }
}

TEST_F(Stream, AProbeWithoutAUsableAnswerFails)
{
    std::pair<kivnet::ResponsePtr, char const*> const cases[] = {
        {MakeResponse(206, "a", {{"CONTENT-LENGTH", "1"}}), "outSize <= 0"},
        {MakeResponse(200, "", {{"CONTENT-LENGTH", "0"}}), "outSize <= 0"},
        {MakeResponse(206, "a", {{"CONTENT-RANGE", "bytes 0-0/*"}}), "outSize <= 0"},
        {MakeResponse(206, "a", {{"CONTENT-RANGE", "bytes 0-0/-5"}}), "outSize <= 0"},
        {MakeResponse(206, "a", {{"CONTENT-RANGE", "bytes 0-0/9223372036854775808"}}), "outSize <= 0"},
        {MakeResponse(206, "a", {{"CONTENT-RANGE", "bytes 0-0/9223372036854775807"}}), "too many chunks"},
        {MakeResponse(302, ""), "location"},
        {MakeResponse(302, "", {{"LOCATION", "file:///etc/passwd"}}), "location"}};
    for (auto const& [response, reason] : cases)
    {
        auto const stream = Start();
        Answer(response);
        ExpectFailure(stream, reason);
    }

    network->accepts = false;
    ExpectFailure(Start(), "error_code=1");
}

TEST_F(Stream, TheProbeFollowsThreeRedirectsWithoutTheCallersHeaders)
{
    auto const stream = Download("http://host/a/file", {{"X-Token", "secret"}});
    for (char const* expected : {"http://host/a/b/file", "http://host/a/b/b/file", "http://host/a/b/b/b/file"})
    {
        Answer(MakeResponse(301, "", {{"LOCATION", "b/file"}}));
        EXPECT_EQ(network->open.at(0).url, expected);
        EXPECT_EQ(network->open.at(0).headers, (kivnet::Headers{{"RANGE", "bytes=0-0"}}));
    }
    Answer(MakeResponse(301, "", {{"LOCATION", "b/file"}}));
    ExpectFailure(stream, "too many redirects");
}

TEST_F(Stream, AWrongChunkEndsTheDownloadAndWhatIsStillQueued)
{
    file += "nopqrstuvwxyz";
    auto const partial = [](std::string body, std::string contentRange) {
        return MakeResponse(206, std::move(body), {{"CONTENT-RANGE", std::move(contentRange)}});
    };
    struct Case
    {
        kivnet::ResponsePtr response;
        char const* reason;
        std::size_t chunk = 0;
    };
    Case const cases[] = {{MakeResponse(206, ""), "body.empty()"},
                          {MakeResponse(206, "abc"), "inBodySize != inSize"},
                          {MakeResponse(206, "abcd", {{"ETAG", "1"}, {"ETAG", "2"}}), "changed"},
                          {partial("abcd", "bytes 0-3/99"), "changed"},
                          {partial("efgh", "bytes 4-7/26"), "another range"},
                          {partial("abcd", "bytes 0-1/26"), "another range"},
                          {MakeResponse(200, "abcd"), "another range"},
                          {MakeResponse(200, "efgh", {{"CONTENT-RANGE", "bytes 4-7/26"}}), "another range", 1},
                          {MakeResponse(206, "efgh"), "did not say which range", 1},
                          {MakeResponse(206, "abcd"), "did not say which range", 1},
                          {partial("efgh", "bytes 4-7"), "did not say which range", 1},
                          {partial("efgh", "bytes 4-7/"), "did not say which range", 1},
                          {partial("efgh", "bytes 4-7/26x"), "did not say which range", 1},
                          {partial("efgh", "bytes=4-7/26"), "did not say which range", 1},
                          {partial("efgh", "lines 4-7/26"), "did not say which range", 1},
                          {partial("efgh", "bytes +4-7/26"), "did not say which range", 1},
                          {partial("efgh", "bytes 4-7/7"), "did not say which range", 1},
                          {partial("efgh", "bytes 7-4/26"), "did not say which range", 1}};
    for (auto const& [response, reason, chunk] : cases)
    {
        SCOPED_TRACE(reason + (" " + GetHeader(response->headers, "CONTENT-RANGE")));
        auto const stream = Start();
        Serve();
        Answer(response, chunk);
        ExpectFailure(stream, reason);

        Serve();
        Serve();
        EXPECT_THAT(OpenRanges(), IsEmpty());
        EXPECT_EQ(stream->Progress(), 0);
    }
}

TEST_F(Stream, APartialAnswerNeedNotKnowTheTotalNorSpellItsUnitInSmallLetters)
{
    auto const stream = Start();
    Serve();
    Answer(MakeResponse(206, "abcd", {{"CONTENT-RANGE", "bytes 0-3/*"}}));
    Answer(MakeResponse(206, "efgh", {{"CONTENT-RANGE", " Bytes 4-7/13 "}}));
    ServeAll();
    ExpectSuccess(stream, file);
}

TEST_F(Stream, EveryFailingFileStepIsReported)
{
    using kivcore::filesupport::FileStep;
    for (FileStep const failing : {FileStep::kResize, FileStep::kWrite, FileStep::kClose, FileStep::kRename})
    {
        kivcore::filesupport::ScopedFileFaults const faults([&](auto step, auto const&) { return step == failing; });
        auto const stream = Start();
        ServeAll();
        ExpectFailure(stream, "No space left");
    }
}

TEST_F(Stream, AStaleTemporaryFileOrALinkInItsPlaceIsNotWrittenThrough)
{
    ScratchFolder elsewhere;
    elsewhere.Write("precious", std::string(100, 'x'));
    std::filesystem::create_symlink(elsewhere / "precious", folder / "out.download.bin");

    auto const stream = Start();
    ServeAll();
    ExpectSuccess(stream, file);
    EXPECT_EQ(elsewhere.Read("precious"), std::string(100, 'x'));
}

TEST_F(Stream, ARetryFromTheCompleteSignalOutlivesTheStreamThatFailed)
{
    HTTPDownloadStreamPtr retry;
    auto failed = Start();
    failed->GetDownloadCompleteSignal().connect([&](auto const&, auto const&) { retry = Start(); });
    Answer(MakeResponse(404, "not yet"));
    failed.reset();

    ServeAll();
    ExpectSuccess(retry, file);
}

TEST_F(Stream, OfTwoDownloadsToOneFileTheEarlierFailsAndHarmsNothing)
{
    auto const earlier = Start();
    auto const later = Start();
    Serve();
    while (!earlier->IsDone())
        Serve(1);
    EXPECT_FALSE(earlier->Succeeded());
    EXPECT_EQ(folder.Read("out"), "old");

    ServeAll();
    ExpectSuccess(later, file);
}

TEST_F(Stream, CancelWorksAtEveryStage)
{
    auto const after = [this](auto... steps) {
        return [this, steps...] {
            auto stream = Start();
            (steps(), ...);
            return stream;
        };
    };
    auto const serve = [this] { Serve(); };
    auto const refuse = [this] { Answer(MakeResponse(503, "")); };
    std::pair<std::function<HTTPDownloadStreamPtr()>, int> const stages[] = {
        {[&] { return Download("http://host/file", {}, /*start=*/false); }, 0},
        {after(), kivnet::kStatusCanceled},
        {after(refuse), kivnet::kStatusCanceled},
        {after(serve), 0},
        {after(serve, serve, serve, serve, refuse), kivnet::kStatusCanceled},
        {[&] { return StartAndPause(); }, 0}};

    for (auto const& [reach, status] : stages)
    {
        auto const stream = reach();
        int completions = 0;
        stream->GetDownloadCompleteSignal().connect([&](auto const&, auto const&) { ++completions; });
        stream->CancelDownload();
        stream->CancelDownload();
        executor->Advance();
        ExpectFailure(stream, "cancel", status);

        manager->ResumeDownload(stream, /*start=*/true);
        executor->Advance(1min);
        EXPECT_THAT(OpenRanges(), IsEmpty());
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(Item()->GetSnapshot().statusMessage, u"Canceled");
}

TEST_F(Stream, ACancelTellsTheNetworkOnceOfEachChunkAlsoOfOneThatAwaitsItsTurn)
{
    file = "abcdefghijkl";
    auto const stream = Start();
    Serve();
    ASSERT_THAT(OpenRanges(), ElementsAre("0-3", "4-7"));
    Guid const underWay[] = {network->open.at(0).id, network->open.at(1).id};

    stream->CancelDownload();
    EXPECT_THAT(network->cancelled, testing::IsSupersetOf(underWay));
    EXPECT_EQ(network->cancelled.size(), 3);
    EXPECT_EQ(std::set(network->cancelled.begin(), network->cancelled.end()).size(), 3);
    ExpectFailure(stream, "cancel");
}

TEST_F(Stream, ACancelThatComesTooLateForTheLastChunkStillIsNoSuccess)
{
    file = "abc";
    network->cancelsInTime = false;
    auto const stream = Start();
    Serve();
    Item()->RequestCancel();
    Serve();

    EXPECT_TRUE(stream->IsDone());
    EXPECT_FALSE(stream->Succeeded());
    EXPECT_EQ(folder.Read("out"), file);
}

TEST_F(Stream, ResumingFetchesOnlyWhatIsMissing)
{
    auto const paused = StartAndPause();
    EXPECT_THAT(OpenRanges(), IsEmpty());
    EXPECT_EQ(Item()->GetProgressState(), ProgressState::kPaused);
    EXPECT_FALSE(paused->PauseDownload());

    Item()->RequestPauseResume();
    EXPECT_EQ(Item()->GetProgressState(), ProgressState::kResumed);
    EXPECT_FLOAT_EQ(paused->Progress(), 4.0f / 13);
    Serve();
    EXPECT_THAT(OpenRanges(), ElementsAre("0-3", "8-11"));
    ServeAll();
    ExpectSuccess(paused, file);
}

TEST_F(Stream, APauseBeforeTheSizeIsKnownResumesFromTheStartWithTheSameRequest)
{
    for (bool const start : {false, true})
    {
        auto const paused = Download("http://host/file", {{"A", "1"}, {"A", "2"}}, start)->PauseDownload();
        manager->ResumeDownload(paused, /*start=*/true);
        EXPECT_EQ(network->open.at(0).url, "http://host/file");
        EXPECT_EQ(network->open.at(0).headers, (kivnet::Headers{{"A", "1"}, {"A", "2"}, {"RANGE", "bytes=0-0"}}));
        ServeAll();
        ExpectSuccess(paused, file);
        EXPECT_EQ(Item()->GetSnapshot().title, u"out");
    }
}

TEST_F(Stream, BytesThatAreNoUTF8SurviveAPause)
{
    std::string const latin1 = "caf\xe9";
    eTag = latin1;
    auto const stream = manager->NewDownload("http://host/" + latin1, kivcore::filesupport::File(folder / latin1),
                                             {{"A", latin1}}, /*start=*/true);
    Serve();
    auto const paused = stream->PauseDownload();
    manager->ResumeDownload(paused, /*start=*/true);
    EXPECT_EQ(network->open.at(0).url, "http://host/" + latin1);
    EXPECT_EQ(GetHeader(network->open.at(0).headers, "A"), latin1);

    ServeAll();
    EXPECT_TRUE(paused->Succeeded());
    EXPECT_EQ(folder.Read(latin1), file);
}

TEST_F(Stream, ResumingFailsWhenEitherFileHasChanged)
{
    std::pair<std::function<void()>, char const*> const changes[] = {
        {[&] { file += "n"; }, "resume failed due to size mismatch"},
        {[&] { eTag = "2"; }, "resume failed due to ETag mismatch"},
        {[&] { std::filesystem::remove(folder / "out.download.bin"); }, "temporary file"},
        {[&] { std::filesystem::resize_file(folder / "out.download.bin", 5); }, "temporary file"}};
    for (auto const& [change, reason] : changes)
    {
        auto const paused = StartAndPause();
        change();
        manager->ResumeDownload(paused, /*start=*/true);
        ServeAll();
        ExpectFailure(paused, reason);
    }
}

TEST_F(Stream, WithoutItsManagerAStreamNeitherStartsNorLeavesAFile)
{
    auto const unstarted = Download("http://host/file", {}, /*start=*/false);
    auto const probing = Start();
    manager.reset();

    EXPECT_THAT([&] { unstarted->StartDownload(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("missing download manager")));
    ServeAll();
    EXPECT_FALSE(probing->IsDone());
    EXPECT_THAT(folder.Names(), ElementsAre("out"));
}

TEST_F(Stream, TracesFollowTheVolumeAndKeepSecrets)
{
    std::string traced;
    kivcore::debug::TraceListener const listener([&](std::string_view text) { traced += text; });
    auto const redirectThenFail = [&] {
        Download("http://me:secret@host/file");
        Answer(MakeResponse(302, "", {{"LOCATION", "http://you:secret@other/"}, {"SET-COOKIE", "secret"}}));
        Answer(MakeResponse(404, "", {{"A", "1"}, {"PROXY-AUTHORIZATION", "secret"}}));
    };

    redirectThenFail();
    EXPECT_THAT(traced, testing::MatchesRegex("<[0-9]+> <DownloadManager> <1> HandleGetAssetSize, status_code: 404, "
                                              "requestUID: [-0-9a-f]{36}, A=1, PROXY-AUTHORIZATION=\\*+\r\n"));

    kivcore::debug::SetTraceVolume("DownloadManager", kivcore::debug::kTraceProgress);
    redirectThenFail();
    kivcore::debug::SetTraceVolume("DownloadManager", kivcore::debug::kTraceErrors);
    EXPECT_THAT(traced, HasSubstr(", mUrl : http://me:***@host/file, mOutput : "));
    EXPECT_THAT(traced, HasSubstr("<5> HandleGetAssetSize, status_code: 302"));
    EXPECT_THAT(traced, testing::Not(HasSubstr("secret")));
}

TEST_F(Stream, APauseOrACancelIsTracedAsProgressAndNotAsAnError)
{
    std::string traced;
    kivcore::debug::TraceListener const listener([&](std::string_view text) { traced += text; });
    auto const stopBoth = [&] {
        auto const paused = Start();
        Serve();
        paused->PauseDownload();
        auto const cancelled = Start();
        Serve();
        cancelled->CancelDownload();
        executor->Advance();
    };

    stopBoth();
    EXPECT_EQ(traced, "");

    kivcore::debug::SetTraceVolume("DownloadManager", kivcore::debug::kTraceProgress);
    stopBoth();
    kivcore::debug::SetTraceVolume("DownloadManager", kivcore::debug::kTraceErrors);
    EXPECT_THAT(traced, testing::ContainsRegex("<5> HandleGetRangePayload\\[0/4\\], status_code: -1"));
    EXPECT_THAT(traced, testing::Not(HasSubstr("<1>")));
}

TEST(StreamState, ItsTextReadsBackWithOffsetsBeyondADouble)
{
    using namespace kivcore::serialization;
    using namespace kivworkspace::http;
    std::string const text =
        R"({"mChunks":[{"mComplete":true,"mEndByte":9007199254740993,"mStartByte":0}],"mDownloadedSize":7,"mETag":"e",)"
        R"("mHeaders":[["A","1"]],"mOutput":"/é","mSize":9007199254740995,"mStarted":"2020-Feb-03 04:05:06",)"
        R"("mTempFile":"","mUrl":"http://host/"})";

    EXPECT_EQ(GetJSONUTF8String(WriteStreamState(ReadStreamState(JSONParse(text))), /*indent=*/false), text);
    EXPECT_TRUE(ReadStreamState(JSONParse("{}")).mStarted.is_not_a_date_time());
}

} // namespace
