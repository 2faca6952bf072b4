/*
 * Drives the HTTP client against local servers whose answers are scripted, plus an nginx for TLS.
 * The fixture turns the completion callback into a future: a refused request gives null, and one
 * without an answer gives a response with a special status. Many tests then look at what the
 * server recorded, to see what was really sent. A server is local to its test while the processor
 * belongs to the fixture and lives longer, so tests that leave a connection open hang up before
 * they end.
 */
#include "support/servers/Nginx.h"
#include "support/servers/ScriptedServer.h"

#include <kivnet/URL.h>
#include <kivnet/http/RequestProcessor.h>

#include <gmock/gmock.h>

#include <future>

namespace {

using namespace kivnet;
using namespace std::chrono_literals;
using kivcore::utility::Guid;
using test::ScriptedServer;
using Answer = ScriptedServer::Answer;
using Delivery = ScriptedServer::Delivery;
using Request = ScriptedServer::Request;

class Requests : public testing::Test
{
protected:
    // The promise is shared with the callback, which may run on another thread after this method
    // has returned. A second completion makes set_value throw, and that is reported as a failure.
    // If Get refuses the request, the promise is given null here, so the callback must not be
    // called in that case.
    std::future<ResponsePtr> Send(std::string const& url, Headers const& headers = {}, Configuration configuration = {})
    {
        auto const promise = std::make_shared<std::promise<ResponsePtr>>();
        auto const complete = [promise](Guid const&, ResponsePtr const& response) {
            EXPECT_NO_THROW(promise->set_value(response)) << "completed twice";
        };
        // Stored for a later CancelRequest. It names the latest request only.
        lastID = Guid::CreateUnique();
        auto future = promise->get_future();
        if (!processor->Get(lastID, complete, url, headers, configuration))
            promise->set_value(nullptr);
        return future;
    }

    /// Null when the request is refused.
    ResponsePtr Get(std::string const& url, Headers const& headers = {}, Configuration configuration = {})
    {
        return Send(url, headers, configuration).get();
    }

    /// Closing the connections spares a server the wait for another request on them.
    void HangUp() { processor.reset(); }

    http::RequestProcessorPtr processor = http::CreateRequestProcessor({});
    Guid lastID;
};

TEST_F(Requests, BodiesComeAsSentOverOneConnection)
{
    std::string const bytes = test::RandomBytes(300'000);
    // Random bytes are no gzip data, so the body arrives intact only if the client does not try to
    // unpack it.
    ScriptedServer server([&](Request const&) { return Answer{200, bytes, {{"Content-Encoding", "gzip"}}}; });

    for (int i = 0; i < 2; ++i)
    {
        ResponsePtr const response = Get(server.URL(), {{"X-Empty", ""}});
        EXPECT_EQ(response->status, 200);
        // EXPECT_EQ would print 300,000 random bytes on failure.
        EXPECT_TRUE(response->GetPayload() == bytes);
        EXPECT_EQ(response->headers.find("CONTENT-ENCODING")->second, "gzip");
    }
    // The same client port means that the second request reused the connection.
    EXPECT_EQ(server.GetRequests()[0].clientPort, server.GetRequests()[1].clientPort);
    HangUp();
}

TEST_F(Requests, OtherSchemesAndLineBreaksInHeadersAreRefused)
{
    for (char const* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1", "", "http://127.0.0.1/a\r\nb"})
        EXPECT_FALSE(Get(url)) << url;
    // A line break would end the header early, and "C: d" would be sent as a header of its own.
    // The request has to be refused before it is sent: a mere failure to connect would give a
    // response and not null.
    for (Headers const& headers : {Headers{{"A", "b\r\nC: d"}}, Headers{{"A\n", "b"}}, Headers{{"", "b"}}})
        EXPECT_FALSE(Get("http://127.0.0.1:1/", headers));
}

TEST_F(Requests, OnlyTheRangeFollowsARedirectToAnotherOrigin)
{
    ScriptedServer other([](Request const& request) { return ScriptedServer::ServeRange(request, "0123456789"); });
    ScriptedServer first([&](Request const& request) {
        // Seen from /a/file, "../b%20c" leads to /b%20c. The bare space gets escaped, while %20
        // and %2F must not be escaped again. The second redirect leads to another port and thus
        // another origin.
        return ScriptedServer::Redirect(request.target == "/a/file" ? "../b%20c/x y?q=%2F" : other.URL());
    });

    ResponsePtr const response = Get(first.URL("/a/file"), {{"X-Token", "secret"}, {"Range", "bytes=2-4"}});
    EXPECT_EQ(response->GetPayload(), "234");
    // The headers are those of the final response, without any left over from the redirects.
    EXPECT_FALSE(response->headers.contains(kHEADER_LOCATION));
    EXPECT_EQ(first.GetRequests().at(1).target, "/b%20c/x%20y?q=%2F");
    EXPECT_EQ(first.GetRequests().at(1).Header("X-TOKEN"), "secret");
    EXPECT_EQ(other.GetRequests().at(0).Header("X-TOKEN"), "");
    HangUp();
}

TEST_F(Requests, ARedirectThatIsNotFollowedIsTheResponse)
{
    ScriptedServer server([](Request const& request) {
        return ScriptedServer::Redirect(request.target == "/local" ? "file:///etc/passwd" : "/loop");
    });

    EXPECT_EQ(Get(server.URL(), {}, {.followRedirects = false})->status, 302);
    // A redirect must not lead out of HTTP to a local file.
    EXPECT_EQ(Get(server.URL("/local"))->status, 302);
    // One request for each call so far, so neither redirect was followed.
    EXPECT_EQ(server.GetRequests().size(), 2u);
    // The path redirects to itself, so the client has to give up at some point and hand over the
    // last redirect.
    EXPECT_EQ(Get(server.URL("/loop"))->status, 302);
    HangUp();
}

TEST_F(Requests, ReadingStopsWhereABodyOverrunsItsRange)
{
    ScriptedServer server([](Request const& request) {
        return request.target == "/missing" ? Answer{404, "no such file"}
                                            : Answer{200, std::string(4096, 'x'), {}, Delivery::kEndless};
    });

    ResponsePtr const response = Get(server.URL(), {{"RANGE", "bytes=10-19"}});
    EXPECT_EQ(response->status, 200);
    // The server ignores the range and never stops sending. Ten bytes were asked for, and the
    // eleventh is enough to tell that the body is too long.
    EXPECT_EQ(response->GetPayload().size(), 11u);
    // The text of an error is longer than the one byte asked for but is kept whole, as it is not
    // the content that the range meant.
    EXPECT_EQ(Get(server.URL("/missing"), {{"RANGE", "bytes=0-0"}})->GetPayload(), "no such file");
    HangUp();
}

TEST_F(Requests, NoConnectionACutOffBodyAndAStallHaveStatusZeroAndAReason)
{
    processor = http::CreateRequestProcessor({.stallTimeOut = 1s});
    ScriptedServer server([](Request const& request) {
        return Answer{200, "ab", {}, request.target == "/cut" ? Delivery::kCutOff : Delivery::kStalled};
    });

    // Nothing is expected to listen on port 1. The other two paths send "ab" and then break off or
    // fall silent.
    for (std::string const& url : {std::string("http://127.0.0.1:1/"), server.URL("/cut"), server.URL("/stall")})
    {
        ResponsePtr const response = Get(url);
        EXPECT_EQ(response->status, kStatusNoAnswer) << url;
        // The partial body has only two bytes, so a longer payload must be the reason for the
        // failure.
        EXPECT_GT(response->GetPayload().size(), 10u) << url;
    }
}

TEST_F(Requests, CancellingOrLettingTheProcessorGoCompletesARequestOnce)
{
    ScriptedServer server([](Request const&) { return Answer{200, "ab", {}, Delivery::kStalled}; });
    auto spared = Send(server.URL());
    // Sent second, so lastID now names this request and the cancelling below leaves the other
    // alone.
    auto cancelled = Send(server.URL());
    server.AwaitStall();

    processor->CancelRequest(lastID);
    processor->CancelRequest(lastID);
    EXPECT_EQ(cancelled.get()->status, kStatusCanceled);
    // Waiting for no time at all only asks whether the request is still pending.
    EXPECT_EQ(spared.wait_for(0s), std::future_status::timeout);

    // Letting the processor go has to complete what is pending, or the get() below would never
    // return.
    processor.reset();
    EXPECT_EQ(spared.get()->status, kStatusCanceled);
}

TEST_F(Requests, TheProxyVariableIsHeeded)
{
    ScriptedServer proxy([](Request const& request) { return Answer{200, request.target}; });
    // The processor already exists, so the variable must be looked up later than at its creation.
    setenv("http_proxy", proxy.URL("").c_str(), /*overwrite=*/1);
    // The top-level domain .invalid is reserved and never resolves, so the answer can only come
    // from the proxy. A proxy gets the full URL as its target.
    EXPECT_EQ(Get("http://downloads.invalid/file")->GetPayload(), "http://downloads.invalid/file");
    HangUp();
    unsetenv("http_proxy");
}

TEST_F(Requests, CertificatesAndHostNamesAreVerified)
{
    test::Nginx nginx;
    nginx.files.Write("file", "content");
    std::string url = nginx.SecureURL("/file");
    // Nothing vouches for the server's certificate yet.
    EXPECT_EQ(Get(url)->status, kStatusUntrusted);

    processor = http::CreateRequestProcessor({.certificateFile = nginx.GetCertificateFile()});
    EXPECT_EQ(Get(url)->GetPayload(), "content");
    EXPECT_EQ(Get(url.replace(url.find("127.0.0.1"), 9, "localhost"))->status, kStatusUntrusted);
}

TEST(URLs, AnOriginIsSchemeHostAndPort)
{
    // Case of the host, user name, path and an explicit default port make no difference.
    EXPECT_TRUE(IsSameOrigin("http://Host/a", "http://user@host:80/b"));
    // In the last URL, host is only the user name and the real host is other.
    for (char const* other : {"https://host:80/", "http://host:81/", "http://host.other/", "http://host@other/"})
        EXPECT_FALSE(IsSameOrigin("http://host/", other)) << other;
}

} // namespace
