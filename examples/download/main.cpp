// download URL FILE: fetches a file with the download manager. Needs no display.

#include <kivworkspace/http/HTTPDownloadManager.h>

#include <kivcore/debug/Trace.h>
#include <kivcore/threads/Gate.h>
#include <kivnet/URL.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace kivworkspace::http;

// Also the longest that an interrupt goes unnoticed, since the waiting loop looks at the flag once
// per wait.
constexpr int kRefreshMilliseconds = 100;

// Set in a signal handler and read by the waiting loop, which does the actual canceling.
std::atomic<bool> interrupted{false};

/// A bar on the terminal's last line, and nothing where there is no terminal.
class ProgressLine
{
public:
    ~ProgressLine()
    {
        // Goes back to the start of the line and erases it, so that an error message does not land
        // behind the bar.
        if (mIsTerminal)
            std::fputs("\r\033[K", stderr);
    }

    // Takes a fraction from 0 to 1: 0.5 gives 20 of 40 marks and "50%". The padding keeps the
    // closing bracket in place.
    void Show(float fraction) const
    {
        constexpr int kWidth = 40;
        std::string const filled(static_cast<std::size_t>(fraction * kWidth), '#');
        if (mIsTerminal)
            std::fprintf(stderr, "\r[%-*s] %3d%%", kWidth, filled.c_str(), static_cast<int>(fraction * 100));
    }

private:
    bool const mIsTerminal = isatty(STDERR_FILENO);
};

/// A server's error page is neither shown nor allowed to steer the terminal.
std::string Describe(kivnet::Response const& failure)
{
    if (failure.status > 0)
        return "the server answered with status " + std::to_string(failure.status);

    std::string text = failure.GetPayloadAsUTF8String();
    // Drops line breaks and escape characters. The parameter is unsigned so that the bytes of
    // non-ASCII UTF-8 characters do not count as negative and vanish.
    std::erase_if(text, [](unsigned char c) { return c < ' '; });
    return text;
}

void Download(std::string const& url, std::filesystem::path const& output)
{
    if (!kivnet::IsHTTPURL(url))
        throw std::runtime_error("not an http or https URL");
    if (!output.has_filename() || std::filesystem::is_directory(output))
        throw std::runtime_error("\"" + output.string() + "\" is not a file name");

    auto const manager = boost::make_shared<HTTPDownloadManager>();
    auto const ended = boost::make_shared<kivcore::threads::OpenOnceGate>();
    // Connected before the download starts, or a quick end could be missed. The slot holds its own
    // share of the gate, so it does not depend on this function's locals.
    manager->GetDownloadCompleteSignal().connect([ended](auto const&, auto const&) { ended->Open(); });
    auto const stream = manager->NewDownload(url, kivcore::filesupport::File(output), /*headers=*/{}, /*start=*/true);

    // Canceling does not leave the loop; it still waits for the gate to open. The bar lives only
    // as long as the loop, so it is gone before a failure is thrown.
    for (ProgressLine const line; !ended->PassThrough(kRefreshMilliseconds);)
    {
        line.Show(stream->Progress());
        if (interrupted)
            stream->CancelDownload();
    }
    if (auto const failure = stream->Failed())
        throw std::runtime_error(interrupted ? "canceled" : Describe(*failure));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fputs("Usage: download URL FILE\n", stderr);
        return EXIT_FAILURE;
    }

    // The handler only sets the flag, because little else is allowed inside a signal handler.
    for (int const signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { interrupted = true; });
    kivcore::debug::SetTraceVolume("DownloadManager", kivcore::debug::kTraceSilent);

    try
    {
        Download(argv[1], argv[2]);
        return EXIT_SUCCESS;
    }
    catch (std::exception const& error)
    {
        std::fprintf(stderr, "download: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
