#include <kivui/sharedui/OutputQueue.h>

#include <boost/make_shared.hpp>

#include <utility>

namespace kivui::sharedui {

namespace {

namespace threads = kivcore::threads;

constexpr std::size_t kMaxWaitingBytes = 1 << 20;

} // namespace

OutputQueue::OutputQueue(std::function<void(std::string const&)> deliver)
    : mDeliver(std::move(deliver)),
      mDelivery(boost::make_shared<threads::QueueOnlyOnce>([this] { Flush(); }, threads::GetRegisteredMainThread(),
                                                           threads::Delay::zero())),
      mTraceListener([this](std::string_view text) { Post(text); })
{}

void OutputQueue::Post(std::string_view text)
{
    {
        std::scoped_lock const lock(mMutex);
        if (mWaiting.size() > kMaxWaitingBytes)
            mWaiting.erase(0, mWaiting.size() / 2);
        mWaiting += text;
    }
    mDelivery->Queue();
}

void OutputQueue::Flush()
{
    std::unique_lock lock(mMutex);
    std::string const text = std::exchange(mWaiting, {});
    lock.unlock();
    if (!text.empty())
        mDeliver(text);
}

} // namespace kivui::sharedui
