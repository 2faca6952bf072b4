#pragma once

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace kivnet::http {

/// Keeps the memory of large bodies for the next ones. The allocator would hand it back to the system, to be faulted
/// in again for the next chunk of a download. Private to the request processor.
class BodyPool : public boost::enable_shared_from_this<BodyPool>
{
public:
    /// An empty body with room for that many bytes. It comes back, from any thread, when its last holder lets it go.
    boost::shared_ptr<std::string> Take(std::size_t capacity);

    /// Frees what is kept once nothing has been taken for a while.
    void TrimIfIdle();

private:
    void Keep(std::string body);

    std::mutex mMutex;
    std::vector<std::string> mSpare;
    std::chrono::steady_clock::time_point mLastTaken;
};

} // namespace kivnet::http
