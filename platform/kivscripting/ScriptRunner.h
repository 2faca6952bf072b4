#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace kivscripting {

/// Why a script ended early: a syntax error, or an exception that it did not catch.
struct ScriptError
{
    std::u16string message;
    /// 0 when it is not known.
    int line = 0;
};

/// Runs one JavaScript text on a thread of its own. Besides the registered classes the script has `print(...)` and
/// `sleep(milliseconds)`. Create and destroy the runner on the UI thread.
class ScriptRunner
{
public:
    /// Called on the UI thread, and never after the runner is gone; they must not raise. Either may destroy the runner.
    struct Handlers
    {
        std::function<void(std::u16string const& line)> print;
        std::function<void(std::optional<ScriptError> const& error)> finished;
    };

    /// Starts the script; `source` is UTF-8.
    ScriptRunner(std::string source, Handlers handlers);
    /// Stops a script that still runs, wherever it is.
    ~ScriptRunner();

private:
    std::shared_ptr<Handlers const> mHandlers;
    std::jthread mThread;
};

} // namespace kivscripting
