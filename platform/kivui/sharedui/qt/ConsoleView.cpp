#include <kivui/sharedui/ConsoleView.h>

#include <kivui/sharedui/OutputQueue.h>
#include <kivui/sharedui/qt/DiagnosticTable.h>
#include <kivui/ui/qt/Connect.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/console/Command.h>
#include <kivcore/filesupport/File.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <sstream>

namespace kivui::sharedui {

namespace {

using kivcore::config::WideLocalizedString;
using kivcore::utility::UTF16to8;
using kivcore::utility::UTF8to16;
using ViewState = ConsoleView::ViewState;

constexpr double kTableRefreshSeconds = 0.5;
constexpr QMargins kConsoleMargins(6, 4, 6, 6);
constexpr int kConsoleSpacing = 6;

/// Only the family is set, so that the size goes on following the application's.
QFont GetConsoleFont()
{
    QFont font;
    font.setFamilies({"monospace"});
    return font;
}

class CommandLine : public QLineEdit
{
public:
    explicit CommandLine(ConsoleView& console) : mConsole(&console)
    {
        setFont(GetConsoleFont());
        setPlaceholderText(
            QString::fromStdU16String(WideLocalizedString("$$$/kivui/Console/Prompt=Type a command, or con.help")));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (mConsole && event->key() == Qt::Key_Up)
            mConsole->GotoPreviousCommand();
        else if (mConsole && event->key() == Qt::Key_Down)
            mConsole->GotoNextCommand();
        else
            QLineEdit::keyPressEvent(event);
    }

private:
    WeakRef<ConsoleView> mConsole;
};

} // namespace

class ConsoleWidget : public QWidget
{
public:
    explicit ConsoleWidget(ConsoleView& console) : commandLine(new CommandLine(console))
    {
        output->setFont(GetConsoleFont());
        output->setFrameShape(QFrame::NoFrame);
        output->setReadOnly(true);
        output->setFocusPolicy(Qt::ClickFocus);
        output->setMaximumBlockCount(ConsoleView::kMaxOutputLines);

        auto* const column = new QVBoxLayout(this);
        column->setContentsMargins(kConsoleMargins);
        column->setSpacing(kConsoleSpacing);
        column->addWidget(output);
        for (auto const& [view, table] : tables)
            column->addWidget(table);
        column->addWidget(commandLine);
        Show(ViewState::kConsole);
    }

    void Show(ViewState view)
    {
        QWidget* const main = tables.contains(view) ? static_cast<QWidget*>(tables.at(view)) : output;
        QWidget* const focusable = view == ViewState::kConsole ? commandLine : main;

        // The focus moves before its holder is hidden, or the toolkit would send it off to another panel.
        bool const hadFocus = isAncestorOf(QApplication::focusWidget());
        main->show();
        focusable->show();
        setFocusProxy(focusable);
        if (hadFocus)
            focusable->setFocus();
        for (QWidget* const part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            part->setVisible(part == main || part == focusable);
    }

    /// Follows the end of the text, unless the user has scrolled away from it.
    void Append(QString text)
    {
        QScrollBar* const bar = output->verticalScrollBar();
        bool const atEnd = bar->value() == bar->maximum();
        QTextCursor cursor(output->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text.remove('\r'));
        if (atEnd)
            bar->setValue(bar->maximum());
    }

    QPlainTextEdit* const output = new QPlainTextEdit;
    QLineEdit* const commandLine;
    std::map<ViewState, DiagnosticTable*> const tables{
        {ViewState::kDebugDatabase, DiagnosticTable::NewDebugDatabaseTable()},
        {ViewState::kTraceVolume, DiagnosticTable::NewTraceVolumeTable()},
        {ViewState::kCodeProfiler, DiagnosticTable::NewCodeProfilerTable()}};
};

ConsoleView::ConsoleView()
    : mOut([this](std::u16string const& text) {
          mQueue->Flush();
          Append(text);
      })
{
    auto* const widget = new ConsoleWidget(*this);
    AdoptWidget(widget);
    mQueue = std::make_unique<OutputQueue>([this](std::string const& text) { Append(UTF8to16(text)); });

    qt::Connect(widget->commandLine, &QLineEdit::returnPressed, this, [this, widget] {
        std::u16string const line = widget->commandLine->text().toStdU16String();
        widget->commandLine->clear();
        widget->output->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
        ProcessCommand(line);
    });
}

ConsoleView::~ConsoleView() = default;

void ConsoleView::ShowView(ViewState view)
{
    if (view < ViewState::kConsole || view > ViewState::kCodeProfiler)
        return;

    mView = view;
    GetConsoleWidget().Show(view);
    RefreshTable();
}

void ConsoleView::UI_VisibilityChanged(bool visible)
{
    WithWidget::UI_VisibilityChanged(visible);
    RefreshTable();
}

void ConsoleView::RefreshTable()
{
    mRefreshTimer.Stop();
    auto const& tables = GetConsoleWidget().tables;
    if (!UI_IsVisible() || !tables.contains(mView))
        return;

    tables.at(mView)->Refresh();
    mRefreshTimer.Start(kTableRefreshSeconds, [this] { RefreshTable(); });
}

void ConsoleView::ProcessCommand(std::u16string const& line)
{
    if (kivcore::utility::Trim(UTF16to8(line)).empty())
        return;

    if (mHistory.empty() || mHistory.back() != line)
        mHistory.push_back(line);
    mHistoryPosition = mHistory.size();
    Run(line);
}

void ConsoleView::Run(std::u16string const& line)
{
    // A command may close the panel that it was typed into.
    auto const held = ui::HoldNode(this);
    Echo(u"> " + line);
    try
    {
        if (!kivcore::console::ExecuteCommand(line, mOut))
            (mOut << kivcore::console::GetUnknownCommandMessage(line)).Flush();
    }
    catch (std::exception const& error)
    {
        Echo(WideLocalizedString("$$$/kivui/Console/CommandFailed=The command failed: @0", {UTF8to16(error.what())}));
    }
}

void ConsoleView::ExecuteBatchFile(std::u16string const& path)
{
    auto const held = ui::HoldNode(this);
    try
    {
        std::istringstream lines(kivcore::filesupport::File(path).ReadAll());
        for (std::string line; std::getline(lines, line);)
        {
            if (std::string_view const command = kivcore::utility::Trim(line); !command.empty() && command[0] != '#')
                Run(UTF8to16(command));
        }
    }
    catch (kivcore::filesupport::file_exception const& error)
    {
        Echo(error.GetText());
    }
}

void ConsoleView::GotoPreviousCommand()
{
    if (mHistoryPosition > 0)
        GetConsoleWidget().commandLine->setText(QString::fromStdU16String(mHistory[--mHistoryPosition]));
}

void ConsoleView::GotoNextCommand()
{
    if (mHistoryPosition == mHistory.size())
        return;

    bool const pastLast = ++mHistoryPosition == mHistory.size();
    GetConsoleWidget().commandLine->setText(pastLast ? QString()
                                                     : QString::fromStdU16String(mHistory[mHistoryPosition]));
}

void ConsoleView::Echo(std::u16string const& text)
{
    (mOut << text << u"\n").Flush();
}

void ConsoleView::PostBuffer(std::string const& text)
{
    mQueue->Post(text);
}

void ConsoleView::Append(std::u16string const& text)
{
    GetConsoleWidget().Append(QString::fromStdU16String(text));
    if (mLog.is_open() && !(mLog << UTF16to8(text) << std::flush))
    {
        mLog.close();
        Append(WideLocalizedString("$$$/kivui/Console/LogFailed=The log file cannot be written, and was closed.") +
               u"\n");
    }
}

std::u16string ConsoleView::GetOutput() const
{
    mQueue->Flush();
    return GetConsoleWidget().output->toPlainText().toStdU16String();
}

void ConsoleView::ClearOutput()
{
    mQueue->Flush();
    GetConsoleWidget().output->clear();
}

void ConsoleView::OpenLog(std::u16string const& path)
{
    CloseLog();
    mLog.open(kivcore::filesupport::File(path).Path(), std::ios::app | std::ios::binary);
    if (!mLog.is_open())
        Echo(WideLocalizedString("$$$/kivui/Console/LogNotOpened=The log file @0 cannot be opened.", {path}));
}

void ConsoleView::CloseLog()
{
    mQueue->Flush();
    mLog.close();
}

ConsoleWidget& ConsoleView::GetConsoleWidget() const
{
    return static_cast<ConsoleWidget&>(*GetWidget());
}

} // namespace kivui::sharedui
