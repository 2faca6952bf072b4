#include "desktop/Desktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test {
namespace {

/// The sample host as a program of its own, seen only through the X server and its files.
using WorkbenchProgram = DesktopTest;

TEST_F(WorkbenchProgram, TakesAClickAndTypingAndEndsWellWhenItsWindowIsClosed)
{
    QTemporaryDir const preferences;
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QCoreApplication::applicationDirPath() + "/workbench", {"--prefs", preferences.path()});

    QRegularExpression const row(R"((\S+) +\d+ +(\d+) +(\d+) +(\d+) +(\d+) .* Workbench)");
    QRegularExpressionMatch window;
    ASSERT_TRUE(WaitUntil([&] {
        return (window = row.match(RunTool("sh", {"-c", "wmctrl -lG || true"}))).hasMatch();
    }));
    RectT<int> const rect(window.captured(2).toInt(), window.captured(3).toInt(), window.captured(4).toInt(),
                          window.captured(5).toInt());

    // The editor is in the lower middle. Saving is the only sign that this process gets of the keys having arrived.
    QFile scratch(preferences.filePath("Scratch.txt"));
    EXPECT_TRUE(WaitUntil([&] {
        mouse.Click({rect.Center().x, rect.y + rect.height * 4 / 5});
        keyboard.Type("typed from outside");
        keyboard.Hit("ctrl+s");
        return scratch.exists();
    }));

    RunTool("wmctrl", {"-i", "-c", window.captured(1)});
    ASSERT_TRUE(WaitUntil([&] { return program.state() == QProcess::NotRunning; }));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    ASSERT_TRUE(scratch.open(QIODevice::ReadOnly));
    EXPECT_THAT(scratch.readAll().toStdString(), testing::HasSubstr("typed from outside"));
}

} // namespace
} // namespace test
