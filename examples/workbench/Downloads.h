#pragma once

#include "Application.h"

#include <boost/shared_ptr.hpp>

#include <optional>

namespace kivworkspace::http {
class HTTPDownloadManager;
}

namespace workbench {

/// "File > Download…": fetches files with the library's download manager, which reports to the progress panel.
class Downloads : public Feature
{
public:
    explicit Downloads(Application& application);

    /// Starts a download, and brings the progress panel to the front.
    void Fetch(std::string const& url, QString const& path);

    bool AllowQuit() override;
    void Stop() override;

private:
    void AskAndFetch();
    /// Nothing when the user gives up.
    std::optional<QString> AskForAddress() const;

    Application& mApplication;
    boost::shared_ptr<kivworkspace::http::HTTPDownloadManager> mManager;
};

} // namespace workbench
