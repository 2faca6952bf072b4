// Random clicking and dragging on the sample host as a program of its own, of which only the screen is known.
//
// KIV_MONKEY_SEED is the seed, and KIV_MONKEY_STEPS the number of steps.

#include "desktop/Desktop.h"
#include "support/Dice.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test {
namespace {

/// The monkey keeps off the menu bar and out of dialogs, since both lead to the files of whoever runs it.
class Monkey : public DesktopTest
{
protected:
    Monkey()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder.path());
        QDir(folder.path()).mkdir("empty");

        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.filePath("empty"));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QCoreApplication::applicationDirPath() + "/workbench",
                      {"--prefs", folder.filePath("preferences")});
    }

    /// QProcess hears of the end only from its event loop, which the monkey does not run between its steps.
    bool IsRunning()
    {
        program.waitForFinished(0);
        return program.state() != QProcess::NotRunning;
    }

    /// Its id; empty while there is none.
    static QString FindMainWindow()
    {
        static QRegularExpression const line(R"(^(\w+) .* Workbench$)", QRegularExpression::MultilineOption);
        return line.match(Ask("wmctrl", {"-l"})).captured(1);
    }

    void Step()
    {
        if (DialogIsUp())
            return Do("key Escape");

        RectT<int> const area = GetPlayground();
        if (area.IsEmpty())
            return Do("windowactivate " + FindMainWindow());

        QString const aim = MoveTo(FindDetail(area));
        int const choice = mDice.Below(16);
        if (choice < 8)
            Do(aim + Drag(area));
        else if (choice < 10)
            Do(aim + "click 1");
        else if (choice < 11)
            Do(aim + "click --repeat 2 --delay 20 1");
        else if (choice < 13)
            Do(aim + "click 3");
        else if (choice < 14)
            Do(aim + "click --repeat 3 --delay 5 " + (mDice.OneIn(2) ? "4" : "5"));
        else
            Do("key ctrl+" + QString::number(mDice.Between(1, 9)));
    }

    /// A menu or a dialog that is still up takes the request, or has it ignored.
    void CloseProgram()
    {
        Do("key --repeat 3 --delay 50 Escape");
        Ask("wmctrl", {"-i", "-c", FindMainWindow()});
    }

    unsigned const seed = NumberFromEnvironment("KIV_MONKEY_SEED", 1);
    std::string journal;
    QTemporaryDir const folder;
    QProcess program;

private:
    /// Windows come and go as they are asked about, so a tool's failure is no fault.
    static QString Ask(QString const& tool, QStringList const& arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    void Do(QString const& commands)
    {
        journal += "xdotool " + commands.toStdString() + "\n";
        Ask("xdotool", (commands + " sleep 0.1").split(' ', Qt::SkipEmptyParts));
    }

    static bool DialogIsUp()
    {
        QString const active = Ask("xdotool", {"getactivewindow"}).trimmed();
        return !active.isEmpty() && Ask("xprop", {"-id", active, "_NET_WM_STATE"}).contains("MODAL");
    }

    /// The main window below its menu bar; empty while it is out of sight.
    static RectT<int> GetPlayground()
    {
        constexpr int kMenuBarHeight = 28;
        // Without an id, xwininfo would wait for somebody to pick a window.
        QString const window = FindMainWindow();
        if (window.isEmpty())
            return {};
        QString const facts = Ask("xwininfo", {"-id", window});
        if (!facts.contains("IsViewable"))
            return {};

        auto const read = [&](QString const& name) {
            return QRegularExpression(name + R"(: +(-?\d+))").match(facts).captured(1).toInt();
        };
        RectT<int> area(read("Absolute upper-left X"), read("Absolute upper-left Y"), read("Width"), read("Height"));
        area.SetTop(area.y + kMenuBarHeight);
        return area;
    }

    /// Tabs, grips and splitters are small, and are where the colour changes.
    PointT<int> FindDetail(RectT<int> const& area)
    {
        constexpr int kTries = 100;
        constexpr int kReach = 2;
        QImage const screen = Screenshot();
        RectT<int> const visible = area & RectT(0, 0, screen.width() - kReach, screen.height() - kReach);

        Dice dice(mDice.Below(std::numeric_limits<int>::max()));
        PointT<int> point = dice.In(visible);
        for (int i = 0; i < kTries; ++i, point = dice.In(visible))
        {
            if (screen.pixel(point.x, point.y) != screen.pixel(point.x + kReach, point.y + kReach))
                break;
        }
        return point;
    }

    static QString MoveTo(PointT<int> const& point)
    {
        return QString("mousemove %1 %2 sleep 0.02 ").arg(std::max(point.x, 0)).arg(std::max(point.y, 0));
    }

    QString Drag(RectT<int> const& area)
    {
        constexpr int kOvershoot = 60;
        bool const withoutDocking = mDice.OneIn(8);
        QString commands = withoutDocking ? "keydown ctrl mousedown 1 " : "mousedown 1 ";
        for (int legs = mDice.Between(2, 5); legs > 0; --legs)
            commands += MoveTo(mDice.In(area.Deflated(-kOvershoot, 0)));
        if (mDice.OneIn(8))
            commands += "key Escape ";
        return commands + "mouseup 1 keyup ctrl";
    }

    Dice mDice{seed};
};

TEST_F(Monkey, LeavesTheSampleHostAbleToQuitCleanly)
{
    ASSERT_TRUE(WaitUntil([] { return !FindMainWindow().isEmpty(); }));
    for (unsigned left = NumberFromEnvironment("KIV_MONKEY_STEPS", 60); left > 0 && IsRunning(); --left)
        Step();

    SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + journal);
    Screenshot("monkey");
    bool const crashed = program.exitStatus() == QProcess::CrashExit;
    ASSERT_TRUE(IsRunning()) << "It has ended by itself, "
                             << (crashed ? "by a crash" : "with the code " + std::to_string(program.exitCode()));
    ASSERT_TRUE(WaitUntil([&] {
        if (IsRunning())
            CloseProgram();
        return !IsRunning();
    }));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace test
