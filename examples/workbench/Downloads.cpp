/*
 * Asks for an address and a place to save, hands both to the library's download manager, and looks
 * after unfinished downloads at a quit. The menu item leads through `AskAndFetch` to `Fetch`,
 * which other code can also call directly. `AllowQuit` only asks; the cancelling waits for `Stop`,
 * because another feature may still refuse the quit.
 */
#include "Downloads.h"

#include <kivworkspace/http/HTTPDownloadManager.h>
#include <kivworkspace/panels/ProgressPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivnet/URL.h>
#include <kivui/dialogs/UI_MessageBox.h>

#include <QFileDialog>
#include <QMenu>
#include <QStandardPaths>
#include <QUrl>

namespace workbench {

namespace {

/// Small enough for the progress bar to move on a slow line.
constexpr unsigned kChunkSize = 512 * 1024;

/// Running or paused. Downloads are this application's only long jobs.
std::vector<boost::intrusive_ptr<kivui::utility::ProgressItem>> GetUnfinishedJobs()
{
    // The list holds references of its own, so a job stays alive while the caller cancels it, even
    // if its category drops it meanwhile.
    std::vector<boost::intrusive_ptr<kivui::utility::ProgressItem>> jobs;
    // A job counts as unfinished for as long as it can be cancelled.
    for (auto const& category : kivui::utility::ProgressCategoryContainer::GetInstance().GetProgressCategories())
        std::ranges::copy_if(category->GetProgressItems(), std::back_inserter(jobs),
                             [](auto const& item) { return item->CanCancel(); });
    return jobs;
}

} // namespace

Downloads::Downloads(Application& application) : mApplication(application)
{
    using kivworkspace::http::HTTPDownloadManager;
    mManager = boost::make_shared<HTTPDownloadManager>(HTTPDownloadManager::kDefaultConcurrencyLimit, kChunkSize);

    application.GetFileMenu().addSeparator();
    application.AddCommand(application.GetFileMenu(), "&Download…", [this] { AskAndFetch(); });
}

void Downloads::AskAndFetch()
{
    std::optional<QString> const url = AskForAddress();
    if (!url)
        return;

    QDir const folder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    // Suggests the last part of the address's path: one that ends in `/files/a.zip` gives `a.zip`.
    // An address that ends in a slash gives no name.
    QString const name = QFileInfo(QUrl(*url).fileName()).fileName();
    QString const path = QFileDialog::getSaveFileName(&mApplication.GetWindow(), "Save Download",
                                                      (folder.exists() ? folder : QDir::home()).filePath(name));
    // The path is empty when the user leaves the dialog, and then nothing is fetched.
    if (!path.isEmpty())
        Fetch(url->toStdString(), path);
}

std::optional<QString> Downloads::AskForAddress() const
{
    auto const* const window = mApplication.GetWorkspace().GetMainTopLevelWindow();
    // An address that is refused comes back in the box, to be corrected or given up.
    for (std::u16string typed;;)
    {
        if (!kivui::dialogs::SimpleInputBox(u"Download", u"Address", typed, window))
            return std::nullopt;

        // Spaces around a pasted address do no harm: the check and the result both use the trimmed
        // text.
        QString const url = QString::fromStdU16String(typed).trimmed();
        if (kivnet::IsHTTPURL(url.toStdString()))
            return url;
        kivui::dialogs::messagebox::ShowCaution(
            u"Download", u"The address must be a whole one that begins with http:// or https://.", window);
    }
}

void Downloads::Fetch(std::string const& url, QString const& path)
{
    mManager->NewDownload(url, kivcore::filesupport::File(path.toStdU16String()), /*headers=*/{}, /*start=*/true);
    mApplication.ShowPanel(kivworkspace::sharedui::ProgressPanel::GetTabType());
}

bool Downloads::AllowQuit()
{
    // The question appears only if something is unfinished; otherwise the quit goes on silently.
    return GetUnfinishedJobs().empty() ||
           kivui::dialogs::SimpleConfirmationBox(u"Unfinished Downloads", u"Cancel the downloads and quit?",
                                                 mApplication.GetWorkspace().GetMainTopLevelWindow(),
                                                 kivui::dialogs::UI_MessageBox::Response::kDeclined);
}

void Downloads::Stop()
{
    // The manager itself leaves paused downloads, and their temporary files, alone.
    for (auto const& job : GetUnfinishedJobs())
        job->RequestCancel();
    // Comes after the cancel requests, so that paused jobs have been asked to end before the
    // manager is flushed. The jobs were collected afresh, since some may have finished while the
    // question was open.
    mManager->FlushAllDownloads();
}

} // namespace workbench
