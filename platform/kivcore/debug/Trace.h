#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>

// Diagnostic output. Each category has a volume, and a line is traced when its level is not above that volume. All of
// it is safe on any thread.

namespace kivcore::debug {

constexpr int kTraceSilent = 0;
constexpr int kTraceErrors = 1; ///< The volume that every category starts with.
constexpr int kTraceProgress = 5;

using TraceVolumes = std::map<std::string, int, std::less<>>;

/// From now on the category is listed by `GetTraceVolumes`.
bool TraceEnabled(std::string_view category, int level);
void SetTraceVolume(std::string_view category, int volume);
TraceVolumes GetTraceVolumes();

/// Changes whenever a volume does, so that a busy caller can keep the answer of `TraceEnabled`.
int TraceChangeCount();

/// Hands a text to the listeners, or to the standard error stream while there are none.
void Trace(std::string_view text);

/// Traces "<thread> <category> <level> message" and a line break, if the level is enabled.
void TraceLine(std::string_view category, int level, std::string_view message);

/// Receives every traced text, on the thread that traced it, for as long as it lives.
class TraceListener
{
public:
    using Function = std::function<void(std::string_view text)>;

    explicit TraceListener(Function function);
    ~TraceListener();

    TraceListener(TraceListener const&) = delete;
    TraceListener& operator=(TraceListener const&) = delete;

private:
    std::list<Function>::iterator mPosition;
};

} // namespace kivcore::debug
