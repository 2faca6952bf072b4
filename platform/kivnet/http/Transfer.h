#pragma once

#include <kivnet/http/BodyPool.h>
#include <kivnet/http/RequestProcessor.h>

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace kivnet::http {

/// One request, from its first hop to its response. Private to the request processor.
class Transfer
{
public:
    static bool IsAcceptable(std::string const& url, Headers const& headers);

    Transfer(kivcore::utility::Guid const& id, RequestProcessor::Completion completion, std::string url,
             Headers headers, Configuration const& configuration);

    kivcore::utility::Guid const& GetID() const { return mID; }

    /// The handle for the next hop, or null when there is no memory for it.
    CURL* Prepare(ProcessorOptions const& options, BodyPool& bodies);

    /// After a hop: true when it was a redirect, and the transfer now points at its location.
    bool FollowRedirect(CURLcode outcome);

    ResponsePtr TakeResponse(CURLcode outcome);
    void Complete(ResponsePtr const& response);

private:
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self) noexcept;
    bool Receive(std::string_view bytes);
    std::size_t GetBodyLimit() const;
    StatusCode GetStatus() const;
    Headers GetResponseHeaders() const;
    bool IsAnswered(CURLcode outcome) const { return outcome == CURLE_OK || mOverran; }

    kivcore::utility::Guid mID;
    RequestProcessor::Completion mCompletion;
    std::string mURL;
    Headers mHeaders;
    int mRedirectsLeft;
    std::optional<std::size_t> mRangeLength;

    BodyPool* mBodies = nullptr;
    boost::shared_ptr<std::string> mBody;
    bool mOverran = false;
    char mErrorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mHeaderLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle{nullptr, curl_easy_cleanup};
};

} // namespace kivnet::http
