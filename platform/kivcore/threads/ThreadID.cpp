/*
 * Wraps the Linux calls for the calling thread's ID and name.
 */
#include <kivcore/threads/ThreadID.h>

#include <pthread.h>
#include <unistd.h>

namespace kivcore::threads {

std::uint32_t GetCurrentThreadID()
{
    return static_cast<std::uint32_t>(gettid());
}

void SetCurrentThreadName(std::string const& name)
{
    // The call refuses a name that is too long instead of cutting it.
    pthread_setname_np(pthread_self(), name.substr(0, kMaxThreadNameLength).c_str());
}

} // namespace kivcore::threads
