/*
 * Gives download tests a scratch folder, a way to start a download into it, and checks for both
 * outcomes. A test or derived fixture must set the manager before it calls Download, as it is
 * empty here. ExpectSuccess and ExpectFailure look at the finished stream and then at the folder,
 * where "out" must be the only name in either case, so a forgotten partial file fails the test.
 */
#pragma once

#include "support/ScratchFolder.h"

#include <kivworkspace/http/HTTPDownloadManager.h>

#include <kivcore/debug/Trace.h>
#include <kivcore/threads/AsyncExecutor.h>

#include <gmock/gmock.h>

namespace test {

using kivui::utility::ProgressItem;
using kivworkspace::http::HTTPDownloadManager;
using kivworkspace::http::HTTPDownloadStreamPtr;
using ProgressState = ProgressItem::ProgressState;

/// A folder in which "out" already exists, so that every test sees whether a failure leaves it alone.
class DownloadTest : public testing::Test
{
protected:
    DownloadTest() { folder.Write("out", "old"); }
    // The executor is shared by the whole process, so one that a test installed must not reach the
    // next test.
    ~DownloadTest() override { kivcore::threads::SetIOBoundExecutor(nullptr); }

    HTTPDownloadStreamPtr Download(std::string const& url, kivnet::Headers const& headers = {}, bool start = true)
    {
        return manager->NewDownload(url, kivcore::filesupport::File(folder / "out"), headers, start);
    }

    /// The newest one.
    static boost::intrusive_ptr<ProgressItem> Item()
    {
        auto& registry = kivui::utility::ProgressCategoryContainer::GetInstance();
        // The category must already hold an item, since back() needs one.
        return registry.GetOrCreateProgressCategory(u"Download File")->GetProgressItems().back();
    }

    void ExpectSuccess(HTTPDownloadStreamPtr const& stream, std::string const& bytes) const
    {
        EXPECT_TRUE(stream->Succeeded()) << (stream->Failed() ? stream->Failed()->GetPayload() : "no failure");
        EXPECT_TRUE(folder.Read("out") == bytes);
        EXPECT_THAT(folder.Names(), testing::ElementsAre("out"));
    }

    // A status of 0, the default, is for failures that carry no HTTP status.
    void ExpectFailure(HTTPDownloadStreamPtr const& stream, std::string const& reason, int status = 0) const
    {
        EXPECT_TRUE(stream->IsDone());
        EXPECT_FALSE(stream->Succeeded());
        // Stops here when there is no failure, as the lines below dereference it.
        ASSERT_TRUE(stream->Failed());
        EXPECT_THAT(stream->Failed()->GetPayloadAsUTF8String(), testing::HasSubstr(reason));
        EXPECT_EQ(stream->Failed()->status, status);
        EXPECT_EQ(folder.Read("out"), "old");
        EXPECT_THAT(folder.Names(), testing::ElementsAre("out"));
    }

    // Declared before the manager and so destroyed after it, which keeps the folder in place while
    // the manager shuts down.
    ScratchFolder folder;
    boost::shared_ptr<HTTPDownloadManager> manager;

private:
    /// Keeps the errors that the tests provoke out of their output.
    kivcore::debug::TraceListener mQuiet{[](std::string_view) {}};
};

} // namespace test
