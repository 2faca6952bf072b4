/*
 * Runs short scripts through ScriptRunner against a counter object whose methods carry different
 * threading flags, and checks the printed text, the reported error and the thread that each method
 * ran on. The fixture hands the runner two handlers that write into its own members, then pumps
 * the Qt event loop until the finish handler has set a flag. A process-wide count of live counters
 * shows whether script objects are gone once a script ends or its runner is destroyed. The last
 * test leaves scripts aside and follows a UI thread call that outlives its caller's patience.
 */
#include <kivscripting/ScriptException.h>
#include <kivscripting/ScriptRunner.h>
#include <kivscripting/factory/ScriptObjectDefinitionRegistrar.h>
#include <kivscripting/threads/UIThread.h>

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <atomic>

namespace kivscripting {
namespace {

// Atomic because the test thread reads it while script objects may come and go on another thread.
std::atomic<int> gLiveCounters = 0;

class Counter : public ScriptObject
{
public:
    static constexpr char kScriptName[] = "Counter";

    Counter() : ScriptObject(kScriptName) { ++gLiveCounters; }
    ~Counter() override { --gLiveCounters; }

    static void DefineScriptObject(ScriptDefinitionContext& context)
    {
        context.DefineConstructor(&Counter::New,
                                  {Parameter::Integer("start", 0, 9), Parameter::String("name", u"none")}, "");
        context.DefineMethod("next", &Counter::Next, {}, ItemFlag::kThreadSafe, "");
        context.DefineMethod("label", &Counter::Label, {}, ItemFlag::kThreadSafe, "");
        context.DefineMethod("here", &Counter::IsOnUIThread, {}, ItemFlag::kThreadSafe, "");
        context.DefineMethod("there", &Counter::IsOnUIThread, {}, ItemFlag::kUsesViews, "");
        context.DefineMethod("fail", &Counter::Fail, {}, ItemFlag::kUsesApplication, "");
        context.DefineConstant("LAST", 9, "");
        // Thrown each time the definitions are made, so every test that uses Counter also relies
        // on the constructor, methods and constant staying usable afterwards.
        throw std::runtime_error("The items above survive this.");
    }

private:
    // Returning false makes the construction fail: `new Counter(1, '')` raises an error in the
    // script, while `new Counter(1)` receives the default "none" and succeeds. The declared
    // parameter has already kept start within 0 to 9.
    bool New(int start, std::u16string const& label)
    {
        mValue = start;
        mLabel = label;
        return !label.empty();
    }
    int Next() { return ++mValue; }
    std::u16string Label() { return mLabel; }
    bool IsOnUIThread() { return threads::IsUIThread(); }
    bool Fail() { throw std::runtime_error("no luck"); }

    int mValue = 0;
    std::u16string mLabel;
};

class Scripts : public testing::Test
{
protected:
    // Replaces any earlier runner. The output and the flag are reset first, since they belong to
    // the new script; error keeps its old value until the finish handler overwrites it.
    void Start(std::string source)
    {
        output.clear();
        finished = false;
        // Lines are appended without a separator, so the output of several print calls runs
        // together.
        runner.emplace(std::move(source), ScriptRunner::Handlers{[this](std::u16string const& line) {
                                                                     output +=
                                                                         QString::fromStdU16String(line).toStdString();
                                                                 },
                                                                 [this](std::optional<ScriptError> const& outcome) {
                                                                     error = outcome;
                                                                     finished = true;
                                                                 }});
    }

    // Blocks until an event arrives and only then looks at the condition again, so the condition
    // must be made true by something the event loop delivers. There is no time limit.
    static void RunLoopUntil(std::function<bool()> const& condition)
    {
        while (!condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    std::string Run(std::string source)
    {
        Start(std::move(source));
        RunLoopUntil([this] { return finished; });
        return output;
    }

    factory::ScriptObjectDefinitionRegistrar registrar{factory::ScriptObjectDefinitionInitiator::For<Counter>()};
    std::string output;
    std::optional<ScriptError> error;
    bool finished = false;
    // Declared last so that it is destroyed first: its handlers write into the members above.
    std::optional<ScriptRunner> runner;
};

TEST_F(Scripts, ObjectsKeepTheirOwnStateUntilTheScriptEnds)
{
    // a goes from 1 to 2 in the separate call and to 3 inside print; b starts at LAST, 9, and
    // reaches 10, as the limit of 9 binds only the constructor argument.
    EXPECT_EQ(Run("const a = new Counter(1), b = new Counter(Counter.LAST, 'Zoë'); a.next();"
                  "print(a.next(), b.next(), a.label(), b.label(), a instanceof Counter)"),
              "3 10 none Zoë true");
    EXPECT_FALSE(error);
    // The runner still exists here, so the objects must have been destroyed by the end of the
    // script and not together with the runner.
    EXPECT_EQ(gLiveCounters, 0);
}

TEST_F(Scripts, OnlyFlaggedMethodsRunOnTheUIThread)
{
    // Both names are bound to the same C++ method, so the flag alone decides the thread.
    EXPECT_EQ(Run("const c = new Counter(0); print(c.here(), c.there())"), "false true");
}

TEST_F(Scripts, FaultsArriveAsExceptionsThatTheScriptCanCatch)
{
    // Each expectation is the error's text followed by its code. NaN fails as a wrong type,
    // whereas 1e30 counts as a whole number and fails on the range.
    std::pair<std::string, std::string> const cases[] = {
        {"new Counter()", "TypeError: Counter: start is missing. 1"},
        {"new Counter(1, 'a', 2)", "TypeError: Counter: too many arguments. 1"},
        {"new Counter('1')", "TypeError: Counter: start must be a whole number. 2"},
        {"new Counter(NaN)", "TypeError: Counter: start must be a whole number. 2"},
        {"new Counter(1, {})", "TypeError: Counter: name must be a string. 2"},
        {"new Counter(1e30)", "RangeError: Counter: start must be from 0 to 9. 3"},
        {"new Counter(1, '')", "Error: Counter could not be constructed from these arguments. 4"},
        {"Counter(1)", "Error: Counter must be called with new. 4"},
        {"new Counter(1).fail()", "Error: no luck 16"},
    };
    for (auto const& [call, expected] : cases)
        EXPECT_EQ(Run("try { " + call + " } catch (e) { print(e, e.code) }"), expected);
}

TEST_F(Scripts, AnUncaughtErrorIsReportedWithItsLine)
{
    for (char const* const fault : {"new Counter()", "throw 'up'", "let = = 1", "missing()"})
    {
        Run(std::string("1;\n2;\n") + fault);
        ASSERT_TRUE(error) << fault;
        EXPECT_EQ(error->line, 3) << fault;
    }
}

// The flag kFactoryInstance has an instance made even for a script that never mentions the name,
// which is why the script "1" fails.
struct Unmakeable : ScriptObject
{
    static constexpr char kScriptName[] = "Unmakeable";

    Unmakeable() : ScriptObject(kScriptName) { throw std::runtime_error("no luck"); }

    static void DefineScriptObject(ScriptDefinitionContext& context)
    {
        context.DefineNamespace(NamespaceFlag::kFactoryInstance, "");
    }
};

TEST_F(Scripts, AFactoryInstanceThatCannotBeMadeEndsTheScriptAndNotTheProcess)
{
    factory::ScriptObjectDefinitionRegistrar const faulty(factory::ScriptObjectDefinitionInitiator::For<Unmakeable>());
    Run("1");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, u"no luck");
}

TEST_F(Scripts, DestroyingTheRunnerStopsTheScriptWhereverItIs)
{
    // The third script swallows every error it is given and keeps calling onto the UI thread, the
    // very thread that is busy destroying the runner.
    for (std::string const stuck : {"for (;;) {}", "sleep(1e9)", "for (;;) try { c.there() } catch (e) {}"})
    {
        Start("const c = new Counter(0); print('started');" + stuck);
        // Waiting for the first output makes sure that a counter exists and the script is under
        // way before the runner goes.
        RunLoopUntil([this] { return !output.empty(); });
        runner.reset();
        // Delivers what was still queued for this thread; none of it may report the script as
        // finished.
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(finished) << stuck;
        EXPECT_EQ(gLiveCounters, 0) << stuck;
    }
}

TEST_F(Scripts, AJobThatTimedOutStillRunsOnWhatItOwns)
{
    auto const runs = std::make_shared<int>(0);
    // Joining at once keeps the UI thread from serving the call, so a timeout of zero must expire
    // and the call must answer false.
    std::jthread([runs] {
        EXPECT_FALSE(threads::CallFunctionOnUIThread_Syncronous([runs] { ++*runs; }, std::chrono::milliseconds(0)));
    }).join();

    // The job is still queued and runs now, after its caller has gone. Its own copy of the shared
    // pointer keeps the counter valid, and the use count of 1 shows that the copy is released
    // afterwards.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(runs.use_count(), 1);
}

} // namespace
} // namespace kivscripting
