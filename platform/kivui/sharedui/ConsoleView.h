#pragma once

#include <kivui/ui/Scheduler.h>
#include <kivui/ui/UI_WidgetView.h>

#include <kivcore/UTF16OutputStream.h>

#include <fstream>

namespace kivui::sharedui {

class ConsoleWidget;
class OutputQueue;

/// A command console whose output also shows the trace, with further views on the core library's diagnostics.
/// Only `PostBuffer` may be called on another thread than the UI thread.
class ConsoleView : public ui::WithWidget<ui::UI_SubView>
{
public:
    /// Saved panel states store these numbers.
    enum class ViewState
    {
        kConsole = 1,
        kDebugDatabase = 2,
        kTraceVolume = 3,
        /// The console's output without its command line.
        kOutput = 4,
        kCodeProfiler = 5
    };

    /// Older lines of the output give way.
    static constexpr int kMaxOutputLines = 5000;

    ConsoleView();
    ~ConsoleView() override;

    /// A number that is no view changes nothing.
    void ShowView(ViewState view);
    ViewState GetVisibleView() const { return mView; }

    /// Shows the line, remembers it and runs it. An unknown or failing command is reported in the output.
    void ProcessCommand(std::u16string const& line);
    /// Runs each line of a UTF-8 file, except those that begin with "#".
    void ExecuteBatchFile(std::u16string const& path);
    /// Puts a remembered line into the command line.
    void GotoPreviousCommand();
    void GotoNextCommand();

    /// Its text shows when it is flushed.
    kivcore::UTF16OutputStream& Out() { return mOut; }
    /// Adds a line to the output.
    void Echo(std::u16string const& text);
    /// Adds UTF-8 text to the output, soon.
    void PostBuffer(std::string const& text);
    std::u16string GetOutput() const;
    void ClearOutput();

    /// Appends all further output to a file as well. A file that cannot be written is reported in the output.
    void OpenLog(std::u16string const& path);
    void CloseLog();

    bool UI_WantsKeyboardFocus() const override { return true; }
    void UI_VisibilityChanged(bool visible) override;

private:
    ConsoleWidget& GetConsoleWidget() const;
    void Run(std::u16string const& line);
    void Append(std::u16string const& text);
    void RefreshTable();

    ViewState mView = ViewState::kConsole;
    kivcore::UTF16OutputStream mOut;
    std::vector<std::u16string> mHistory;
    std::size_t mHistoryPosition = 0;
    std::ofstream mLog;
    ui::Timer mRefreshTimer;
    std::unique_ptr<OutputQueue> mQueue;
};

} // namespace kivui::sharedui
