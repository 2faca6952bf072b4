#include <kivworkspace/panels/ThreadCommands.h>

#include <kivcore/threads/AsyncExecutor.h>
#include <kivcore/threads/Gate.h>
#include <kivcore/utility/Strings.h>

#include <random>

namespace kivworkspace::sharedui::commands {

namespace {

namespace threads = kivcore::threads;
using std::chrono::milliseconds;

constexpr int kJobCount = 25;
constexpr double kMaxStretch = 1.25;

// In units of work.
constexpr double kJob = 1;
constexpr double kLongJob = 2;
constexpr double kCompletion = 0.1;

/// Blocks the calling thread for its length, or up to a quarter longer.
struct SimulatedWork
{
    double lengthInMilliseconds;

    void operator()() const
    {
        thread_local std::minstd_rand random(std::random_device{}());
        double const stretch = std::uniform_real_distribution(1.0, kMaxStretch)(random);
        threads::Gate(/*open=*/false).PassThrough(static_cast<int>(lengthInMilliseconds * stretch));
    }
};

void WorkOnAllProcessors(SimulatedWork const& work)
{
    threads::ExecuteCPUBoundTaskOnAllProcessors([work](int) { work(); }, kJobCount);
}

/// The number in a command's argument text, where 0 and anything that is no number count as 1.
int ReadCount(std::u16string const& arguments)
{
    int const count = kivcore::utility::StringToNumber<int>(kivcore::utility::UTF16to8(arguments)).value_or(0);
    return count == 0 ? 1 : count;
}

class Example : public kivcore::console::Command
{
public:
    Example(std::u16string const& name, std::u16string const& help, milliseconds unit)
        : Command(name, help), mUnit(unit)
    {}

protected:
    SimulatedWork Work(double units) const { return {units * static_cast<double>(mUnit.count())}; }

private:
    milliseconds mUnit;
};

struct MainThreadNotifyExample : Example
{
    using Example::Example;

    void Execute(std::u16string const& arguments) override
    {
        for (int count = ReadCount(arguments); count > 0; --count)
            threads::CallAsynchronously(Work(kLongJob), Work(kCompletion));
    }
};

struct CPUBoundMainThreadExample : Example
{
    using Example::Example;

    void Execute(std::u16string const&) override
    {
        for (int i = 0; i < kJobCount; ++i)
            Work(kJob)();
    }
};

struct ExecuteCPUBoundExample : Example
{
    using Example::Example;

    void Execute(std::u16string const&) override { WorkOnAllProcessors(Work(kJob)); }
};

struct ExecuteCPUBoundAsyncExample : Example
{
    using Example::Example;

    void Execute(std::u16string const& arguments) override
    {
        for (int count = ReadCount(arguments); count > 0; --count)
            threads::CallAsynchronously([work = Work(kJob)] { WorkOnAllProcessors(work); }, Work(kCompletion));
    }
};

struct SubExecutorExample : Example
{
    using Example::Example;

    void Execute(std::u16string const& arguments) override
    {
        auto const executor = threads::CreateSubExecutor(threads::CreateCPUBoundExecutor(), ReadCount(arguments));
        for (int i = 0; i < kJobCount; ++i)
            executor->Execute(Work(kJob));
    }
};

template <typename ExampleClass>
kivcore::console::CommandRegistry::Factory Factory(milliseconds unit)
{
    return [unit](auto const& name, auto const& help) { return std::make_unique<ExampleClass>(name, help, unit); };
}

} // namespace

ThreadCommands::ThreadCommands(milliseconds unitOfWork)
{
    mCommands.emplace_back(u"thread.mainthreadnotify",
                           u"Demonstrates the use of CallAsynchronously and AsyncCallFromMainThread",
                           Factory<MainThreadNotifyExample>(unitOfWork));
    mCommands.emplace_back(u"thread.mainthreadcpu", u"Demonstrates the main thread blocking for a lot of work",
                           Factory<CPUBoundMainThreadExample>(unitOfWork));
    mCommands.emplace_back(u"thread.executecpubound", u"Demonstrates the use of ExecuteCPUBound on the main thread",
                           Factory<ExecuteCPUBoundExample>(unitOfWork));
    mCommands.emplace_back(u"thread.executecpuboundasync", u"Demonstrates the use of ExecuteCPUBound, asynchronously",
                           Factory<ExecuteCPUBoundAsyncExample>(unitOfWork));
    mCommands.emplace_back(u"thread.subexecutor", u"Demonstrates the use of a SubExecutor",
                           Factory<SubExecutorExample>(unitOfWork));
}

} // namespace kivworkspace::sharedui::commands
