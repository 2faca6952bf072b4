#include <kivnet/http/BodyPool.h>

#include <memory>

namespace kivnet::http {
namespace {

constexpr std::size_t kSmallestKept = std::size_t{128} * 1024;
constexpr std::size_t kMostKept = 16;
constexpr std::chrono::seconds kIdleTime{5};

} // namespace

boost::shared_ptr<std::string> BodyPool::Take(std::size_t capacity)
{
    auto body = std::make_unique<std::string>();
    if (capacity >= kSmallestKept)
    {
        // The one that came back last is the likeliest to be in the processor's cache.
        std::scoped_lock const lock(mMutex);
        mLastTaken = std::chrono::steady_clock::now();
        if (!mSpare.empty())
        {
            body->swap(mSpare.back());
            mSpare.pop_back();
        }
    }
    body->reserve(capacity);

    return {body.release(), [weakPool = weak_from_this()](std::string* released) {
                std::unique_ptr<std::string> const owner(released);
                if (auto const pool = weakPool.lock())
                    pool->Keep(std::move(*released));
            }};
}

void BodyPool::TrimIfIdle()
{
    std::scoped_lock const lock(mMutex);
    if (std::chrono::steady_clock::now() - mLastTaken > kIdleTime)
        mSpare.clear();
}

void BodyPool::Keep(std::string body)
{
    body.clear();
    std::scoped_lock const lock(mMutex);
    if (body.capacity() >= kSmallestKept && mSpare.size() < kMostKept)
        mSpare.push_back(std::move(body));
}

} // namespace kivnet::http
