#include <kivscripting/ScriptRunner.h>

#include <kivscripting/qt/ScriptEngine.h>
#include <kivscripting/threads/UIThread.h>

namespace kivscripting {

namespace {

using WeakHandlers = std::weak_ptr<ScriptRunner::Handlers const>;

template <typename Handler, typename Argument>
threads::FunctionExecutor MakeNotice(WeakHandlers weakHandlers, Handler handler, Argument argument)
{
    return [=] {
        if (auto const handlers = weakHandlers.lock(); handlers && (*handlers).*handler)
            ((*handlers).*handler)(argument);
    };
}

void Run(std::stop_token stop, std::string const& source, WeakHandlers const& handlers)
{
    threads::AbandonUICallsOnStop(stop);

    // Waiting for each line keeps a script that prints in a loop from flooding the UI thread's queue.
    auto const print = [&](std::u16string const& line) {
        threads::DirectVoidCallOnUIThread(MakeNotice(handlers, &ScriptRunner::Handlers::print, line), std::nullopt);
    };
    std::optional<ScriptError> const error = qt::EvaluateScript(source, print, stop);
    threads::PostToUIThread(MakeNotice(handlers, &ScriptRunner::Handlers::finished, error));
}

} // namespace

ScriptRunner::ScriptRunner(std::string source, Handlers handlers)
    : mHandlers(std::make_shared<Handlers const>(std::move(handlers))),
      mThread(Run, std::move(source), WeakHandlers(mHandlers))
{}

ScriptRunner::~ScriptRunner() = default;

} // namespace kivscripting
