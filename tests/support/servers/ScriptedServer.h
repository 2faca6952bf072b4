#pragma once

#include <kivcore/threads/Gate.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace test {

/// A web server on loopback that answers exactly as a test tells it to, however badly.
class ScriptedServer
{
public:
    struct Request
    {
        /// As it stood in the request line.
        std::string target;

        /// With their names in upper case.
        std::map<std::string, std::string> headers;
        int clientPort = 0;

        std::string Header(std::string const& name) const { return headers.contains(name) ? headers.at(name) : ""; }
    };

    enum class Delivery
    {
        kWhole,
        kCutOff,  ///< Half of the body, and the connection is dropped.
        kStalled, ///< Half of the body, and nothing more.
        kEndless  ///< The body over and over.
    };

    struct Answer
    {
        int status = 200;
        std::string body;
        std::multimap<std::string, std::string> headers;
        Delivery delivery = Delivery::kWhole;
    };

    /// The script is called for one request at a time.
    explicit ScriptedServer(std::function<Answer(Request const&)> script);
    ~ScriptedServer();

    /// What a good server would answer.
    static Answer ServeRange(Request const& request, std::string const& file, std::string const& eTag = "\"1\"");
    static Answer Redirect(std::string const& location) { return {302, "moved", {{"Location", location}}}; }

    std::string URL(std::string const& path = "/file") const;
    std::vector<Request> GetRequests() const;

    /// Returns once an answer has stalled.
    void AwaitStall() { mStalled.PassThrough(); }

private:
    std::unique_ptr<httplib::Server> mServer;
    int mPort;
    std::thread mThread;
    kivcore::threads::OpenOnceGate mStalled;
    kivcore::threads::OpenOnceGate mStopping;
    mutable std::mutex mMutex;
    std::vector<Request> mRequests;
};

} // namespace test
