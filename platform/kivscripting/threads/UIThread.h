#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

namespace kivscripting::threads {

/// A job for the UI thread. It must own what it works on: it still runs when its caller has stopped waiting.
using FunctionExecutor = std::function<void()>;

/// How long a caller waits for the UI thread; none for as long as it takes.
using TimeOut = std::optional<std::chrono::milliseconds>;

/// Runs the job on the UI thread, at once when called there, and passes on what it raises. Answers false when there is
/// no UI thread, when the time is up, or when the calling script is being stopped.
bool CallFunctionOnUIThread_Syncronous(FunctionExecutor job, TimeOut timeOut);

/// The same for a caller that can do nothing about a failure, such as a destructor.
void DirectVoidCallOnUIThread(FunctionExecutor job, TimeOut timeOut) noexcept;

/// Queues the job without waiting. Answers false when there is no UI thread.
bool PostToUIThread(FunctionExecutor job);

bool IsUIThread();

/// Makes the calling thread give up waiting for the UI thread once a stop is requested, so that the UI thread can
/// join it.
void AbandonUICallsOnStop(std::stop_token stop);

} // namespace kivscripting::threads
