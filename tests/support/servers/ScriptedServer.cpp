#include "support/servers/ScriptedServer.h"

#include <kivcore/utility/Strings.h>

#include <httplib.h>

namespace test {

ScriptedServer::ScriptedServer(std::function<Answer(Request const&)> script)
    : mServer(std::make_unique<httplib::Server>())
{
    setenv("no_proxy", "127.0.0.1,localhost", /*overwrite=*/1);
    mServer->set_tcp_nodelay(true);
    mServer->set_keep_alive_timeout(1);
    mServer->set_keep_alive_max_count(1000);
    mServer->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // The default lets two servers share a port.
    mServer->set_socket_options([](socket_t) {});

    mServer->set_pre_routing_handler([this, script](httplib::Request const& incoming, httplib::Response& outgoing) {
        Request request{incoming.target, {}, incoming.remote_port};
        for (auto const& [name, value] : incoming.headers)
            request.headers[kivcore::utility::AsciiToUpper(name)] = value;

        std::unique_lock lock(mMutex);
        mRequests.push_back(request);
        Answer const answer = script(request);
        lock.unlock();

        // Left alone, the library would cut the range out of the answer by itself.
        const_cast<httplib::Request&>(incoming).ranges.clear();
        outgoing.status = answer.status;
        outgoing.headers.insert(answer.headers.begin(), answer.headers.end());

        auto const send = [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) {
            if (answer.delivery == Delivery::kEndless)
                return sink.write(answer.body.data(), answer.body.size());

            sink.write(answer.body.data(), answer.body.size() / 2);
            if (answer.delivery == Delivery::kStalled)
            {
                mStalled.Open();
                mStopping.PassThrough();
            }
            return false;
        };
        if (answer.delivery == Delivery::kWhole)
            outgoing.body = answer.body;
        else
            outgoing.set_content_provider(answer.delivery == Delivery::kEndless ? 1ULL << 50 : answer.body.size(),
                                          "application/octet-stream", send);
        return httplib::Server::HandlerResponse::Handled;
    });

    mPort = mServer->bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer->listen_after_bind(); });
    while (!mServer->is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer()
{
    mStopping.Open();
    mServer->stop();
    mThread.join();
}

ScriptedServer::Answer ScriptedServer::ServeRange(Request const& request, std::string const& file,
                                                  std::string const& eTag)
{
    std::size_t first = 0;
    std::size_t last = 0;
    if (std::sscanf(request.Header("RANGE").c_str(), "bytes=%zu-%zu", &first, &last) != 2)
        return {200, file, {{"ETag", eTag}}};
    if (first >= file.size())
        return {416};

    last = std::min(last, file.size() - 1);
    std::string const range = std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(file.size());
    return {206, file.substr(first, last - first + 1), {{"ETag", eTag}, {"Content-Range", "bytes " + range}}};
}

std::string ScriptedServer::URL(std::string const& path) const
{
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

std::vector<ScriptedServer::Request> ScriptedServer::GetRequests() const
{
    std::scoped_lock const lock(mMutex);
    return mRequests;
}

} // namespace test
