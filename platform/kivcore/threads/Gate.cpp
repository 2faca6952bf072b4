#include <kivcore/threads/Gate.h>

namespace kivcore::threads {

void Gate::Open()
{
    // Notifying under the lock lets a waiter destroy the gate as soon as it is through.
    std::scoped_lock const lock(mMutex);
    mOpen = true;
    mOpened.notify_all();
}

void Gate::Close()
{
    std::scoped_lock const lock(mMutex);
    mOpen = false;
}

bool Gate::PassThrough(int timeLimitMilliseconds)
{
    std::unique_lock lock(mMutex);
    auto const isOpen = [this] { return mOpen; };
    if (timeLimitMilliseconds >= 0)
        return mOpened.wait_for(lock, std::chrono::milliseconds(timeLimitMilliseconds), isOpen);

    mOpened.wait(lock, isOpen);
    return true;
}

} // namespace kivcore::threads
