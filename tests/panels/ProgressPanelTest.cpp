/*
 * Runs a real download from an Nginx server and checks what the progress panel shows when it is
 * paused, resumed or cancelled. The constructor returns once the panel reports downloaded data,
 * while a gate holds back the threads that report progress. Tests click first and open the gate
 * afterwards, so that the click meets an unfinished download.
 */
#include "support/Menus.h"
#include "support/docking/PanelTest.h"
#include "support/servers/Nginx.h"

#include <kivworkspace/http/HTTPDownloadManager.h>
#include <kivworkspace/panels/ProgressPanel.h>

#include <kivcore/threads/Gate.h>

#include <QAbstractButton>
#include <QLabel>

#include <thread>

namespace test {
namespace {

using kivworkspace::sharedui::ProgressPanel;
using testing::ElementsAre;
using testing::IsEmpty;

class Progress : public PanelTest
{
protected:
    Progress()
    {
        server.files.Write("file.bin", bytes);
        // A chunk that is in before its callbacks are added reports on this thread, which alone can open the gate.
        manager->GetStateChangedSignal().connect(
            [gate = hold, test = std::this_thread::get_id()](auto const&, auto const&) {
                if (std::this_thread::get_id() != test)
                    gate->PassThrough();
            });
        manager->NewDownload(server.URL("/file.bin"), kivcore::filesupport::File(target / "file.bin"), {},
                             /*start=*/true);
        WaitForText("Downloaded");
    }

    ~Progress() override
    {
        // A test that ends early may have left the gate shut, and threads waiting at it must get
        // through before the manager is flushed.
        hold->Open();
        manager->FlushAllDownloads();
        // The container is shared by the whole process. A job left in it would still be listed in
        // the next test, which expects "Download File (1)".
        kivui::utility::ProgressCategoryContainer::GetInstance().RemoveDoneJobs();
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (QLabel const* const label : WidgetsOf<QLabel>(panel))
            texts.push_back(label->text().toStdString());
        return texts;
    }

    void WaitForText(std::string const& part) const
    {
        // Value only tells whether the matcher fits and records no failure, so it can be asked
        // again and again.
        RunLoopUntil([&] { return testing::Value(Texts(), testing::Contains(testing::HasSubstr(part))); });
    }

    void Click(QString const& name)
    {
        auto const buttons = WidgetsOf<QAbstractButton>(panel);
        auto const button = std::ranges::find(buttons, name, &QAbstractButton::text);
        // ASSERT_NE leaves this function alone, and the calling test goes on.
        ASSERT_NE(button, buttons.end()) << name.toStdString();
        mouse.Click(MiddleOf(**button));
    }

    /// Keeps the download from getting past its first chunks, however fast the server is.
    std::shared_ptr<kivcore::threads::OpenOnceGate> hold = std::make_shared<kivcore::threads::OpenOnceGate>();
    std::string const bytes = RandomBytes(1'000'000);
    // Server and folder come before the manager, so they are destroyed after it.
    Nginx server;
    ScratchFolder target;
    boost::shared_ptr<kivworkspace::http::HTTPDownloadManager> manager =
        boost::make_shared<kivworkspace::http::HTTPDownloadManager>(/*concurrencyLimit=*/1, /*chunkSize=*/20'000);
    ProgressPanel& panel = Open<ProgressPanel>();
};

TEST_F(Progress, ADownloadIsPausedAndResumedToItsEnd)
{
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Download File (1)", "file.bin"}));

    Click("Pause");
    hold->Open();
    WaitForText("Paused");
    // The partial file has a name of its own; "file.bin" appears when the download is complete.
    EXPECT_THAT(target.Names(), ElementsAre("file.bin.download.bin"));

    Click("Resume");
    WaitForText("Done");
    EXPECT_TRUE(target.Read("file.bin") == bytes);
    EXPECT_THAT(WidgetsOf<QAbstractButton>(panel), IsEmpty());
}

TEST_F(Progress, ACancelledDownloadStaysListedUntilTheMenuRemovesIt)
{
    Click("Cancel");
    hold->Open();
    WaitForText("Canceled");
    manager->FlushAllDownloads();
    EXPECT_THAT(target.Names(), IsEmpty());

    MenuChoice const choice("Remove Done Progress Items");
    // Moving right by the tab's width plus 20 puts the click beyond the tab, wherever in the tab
    // the point was.
    mouse.Click(TabOf("B") + PointT<int>(TabRectOf("B").width + 20, 0), Qt::RightButton);
    EXPECT_THAT(Texts(), ElementsAre("Nothing is in progress."));
}

} // namespace
} // namespace test
