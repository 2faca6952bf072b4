#pragma once

#include <condition_variable>
#include <mutex>

namespace kivcore::threads {

/// Holds threads back while it is closed.
class Gate
{
public:
    static constexpr int kNoTimeLimit = -1;

    explicit Gate(bool open) : mOpen(open) {}

    void Open();
    void Close();

    /// Waits until the gate is open. False when the time ran out first.
    bool PassThrough(int timeLimitMilliseconds = kNoTimeLimit);

private:
    std::mutex mMutex;
    std::condition_variable mOpened;
    bool mOpen;
};

/// A gate that starts closed and stays open once it has been opened.
class OpenOnceGate : private Gate
{
public:
    OpenOnceGate() : Gate(/*open=*/false) {}

    using Gate::Open;
    using Gate::PassThrough;
};

} // namespace kivcore::threads
