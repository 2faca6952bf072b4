/*
 * Runs the download program as a child process against local servers and judges it by its exit
 * code, its log and the files it leaves. Run starts it with one URL and the target "out"; the log
 * goes to a separate folder, so that a listing of the target folder shows leftovers of the
 * download alone.
 */
#include "support/servers/Nginx.h"
#include "support/servers/ScriptedServer.h"

#include <gmock/gmock.h>

#include <csignal>

namespace {

using namespace test;

class DownloadExample : public testing::Test
{
protected:
    ChildProcess Run(std::string const& url, std::string const& variable = "DISPLAY=")
    {
        // The variable follows the empty DISPLAY, so a test can add a setting, and the default
        // merely repeats it.
        return ChildProcess({"env", "DISPLAY=", variable, DOWNLOAD_PROGRAM, url, folder / "out"}, logs / "log");
    }

    ScratchFolder folder;
    ScratchFolder logs;
};

TEST_F(DownloadExample, FetchesAFileOrSaysWhyNot)
{
    Nginx nginx;
    EXPECT_EQ(Run(nginx.URL("/file")).Wait(), 1);
    EXPECT_THAT(logs.Read("log"), testing::HasSubstr("404"));
    EXPECT_THAT(folder.Names(), testing::IsEmpty());

    std::string const file = RandomBytes(12'000'000);
    nginx.files.Write("file", file);
    EXPECT_EQ(Run(nginx.SecureURL("/file"), "CURL_CA_BUNDLE=" + nginx.GetCertificateFile()).Wait(), 0);
    EXPECT_EQ(logs.Read("log"), "");
    // Compared inside EXPECT_TRUE so that a mismatch does not print 12 million bytes.
    EXPECT_TRUE(folder.Read("out") == file);
}

TEST_F(DownloadExample, AServerThatDoesNotSayWhichPartItSentLeavesTheOldFile)
{
    using Answer = ScriptedServer::Answer;
    std::string const file = RandomBytes(12'000'000);
    ScriptedServer server([&](ScriptedServer::Request const& request) {
        Answer answer = ScriptedServer::ServeRange(request, file);
        // The request for the first byte alone is answered properly. Later parts lose their
        // Content-Range and get bytes from the start of the file: a request for 1000-1999 receives
        // bytes 0-999, the right length but the wrong content.
        if (request.Header("RANGE") != "bytes=0-0")
        {
            answer.headers.erase("Content-Range");
            answer.body = file.substr(0, answer.body.size());
        }
        return answer;
    });
    folder.Write("out", "old");

    EXPECT_EQ(Run(server.URL()).Wait(), 1);
    EXPECT_EQ(logs.Read("log"), "download: the server did not say which range it sent\n");
    EXPECT_TRUE(folder.Read("out") == "old");
    EXPECT_THAT(folder.Names(), testing::ElementsAre("out"));
}

TEST_F(DownloadExample, CtrlCCancelsAndLeavesNothing)
{
    using Answer = ScriptedServer::Answer;
    ScriptedServer server([](auto const&) { return Answer{200, "ab", {}, ScriptedServer::Delivery::kStalled}; });
    ChildProcess download = Run(server.URL());
    // Makes sure that the signal arrives in the middle of the transfer, not before it.
    server.AwaitStall();

    download.Signal(SIGINT);
    EXPECT_EQ(download.Wait(), 1);
    EXPECT_EQ(logs.Read("log"), "download: canceled\n");
    EXPECT_THAT(folder.Names(), testing::IsEmpty());
}

} // namespace
