/*
 * Keeps the jobs of the process in categories and tells views when they change. A job writes to
 * its item under that item's mutex, releases it and calls `NotifyChanged`, which queues a notice
 * for each living subscription; the view then reads fresh copies on the main thread. Items,
 * categories and the container each have their own mutex. Job functions and notices run with none
 * of them held, so they may call back into the registry.
 */
#include <kivui/utility/ProgressRegistry.h>

#include <kivcore/threads/QueueOnlyOnce.h>
#include <kivcore/utility/Immortal.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <stdexcept>

namespace kivui::utility {

using boost::intrusive_ptr;
using kivcore::utility::MakeRef;

ProgressItem::ProgressItem(std::u16string title) : mNow{std::move(title)} {}

ProgressItem::Snapshot ProgressItem::GetSnapshot() const
{
    std::scoped_lock const lock(mMutex);
    return mNow;
}

ProgressItem::ProgressState ProgressItem::GetProgressState() const
{
    std::scoped_lock const lock(mMutex);
    return mNow.state;
}

void ProgressItem::SetProgress(float value, float maximum, std::u16string statusMessage, std::u16string toolTip)
{
    {
        std::scoped_lock const lock(mMutex);
        // A maximum of zero never reaches the division. 3 of 4 gives 0.75, and 5 of 4 is cut to 1.
        mNow.fraction = value > 0 && maximum > 0 ? std::min(value / maximum, 1.0f) : 0.0f;
        mNow.statusMessage = std::move(statusMessage);
        mNow.toolTip = std::move(toolTip);
        // The exact comparison works because `std::min` yields precisely 1 once the value reaches
        // the maximum.
        if (mNow.fraction == 1 && mNow.state != ProgressState::kCanceled)
            mNow.state = ProgressState::kDone;
    }
    // The inner block has released the item's mutex by now, so it is never held together with the
    // container's.
    ProgressCategoryContainer::NotifyChanged();
}

void ProgressItem::SetProgressState(ProgressState state, std::u16string statusMessage)
{
    {
        std::scoped_lock const lock(mMutex);
        mNow.state = state;
        mNow.statusMessage = std::move(statusMessage);
    }
    ProgressCategoryContainer::NotifyChanged();
}

void ProgressItem::SetProgressItemCancelationNotificationFxn(CancelationFxn function)
{
    {
        std::scoped_lock const lock(mMutex);
        // The swap leaves the old function in the parameter, which is destroyed after the lock is
        // released. Whatever its captures do as they go cannot run into this mutex.
        mOnCancel.swap(function);
    }
    ProgressCategoryContainer::NotifyChanged();
}

void ProgressItem::SetProgressItemPauseResumeNotificationFxn(PauseResumeFxn function)
{
    {
        std::scoped_lock const lock(mMutex);
        mOnPauseResume.swap(function);
    }
    ProgressCategoryContainer::NotifyChanged();
}

bool ProgressItem::CanCancel() const
{
    std::scoped_lock const lock(mMutex);
    return mOnCancel && !mNow.IsFinished();
}

bool ProgressItem::CanPauseResume() const
{
    std::scoped_lock const lock(mMutex);
    return mOnPauseResume && !mNow.IsFinished();
}

void ProgressItem::RequestCancel()
{
    std::unique_lock lock(mMutex);
    // The function is copied under the lock and called without it, because it may well call
    // `SetProgressState`, which takes the same non-recursive mutex.
    CancelationFxn const cancel = mNow.IsFinished() ? nullptr : mOnCancel;
    lock.unlock();

    // A true answer leaves the state to the job. Without a function, or on a finished item, the
    // request has no effect.
    if (cancel && !cancel(*this))
        SetProgressState(ProgressState::kCanceled, {});
}

void ProgressItem::RequestPauseResume()
{
    std::unique_lock lock(mMutex);
    PauseResumeFxn const pauseOrResume = mNow.IsFinished() ? nullptr : mOnPauseResume;
    // A running and a resumed item both ask for a pause; only a paused one asks to resume. `mNow`
    // stays as it is until the job reports.
    ProgressState const wanted =
        mNow.state == ProgressState::kPaused ? ProgressState::kResumed : ProgressState::kPaused;
    lock.unlock();

    if (pauseOrResume)
        pauseOrResume(*this, wanted);
}

intrusive_ptr<ProgressItem> ProgressCategory::CreateProgressItem(std::u16string title)
{
    auto item = MakeRef<ProgressItem>(std::move(title));
    {
        std::scoped_lock const lock(mMutex);
        mItems.push_back(item);
    }
    ProgressCategoryContainer::NotifyChanged();
    return item;
}

std::vector<intrusive_ptr<ProgressItem>> ProgressCategory::GetProgressItems() const
{
    std::scoped_lock const lock(mMutex);
    return mItems;
}

int ProgressCategory::GetNumberOfProcessingProgressItems() const
{
    // Counts over a copy of the list, so the category's mutex is free while the items' are taken
    // in turn.
    return static_cast<int>(std::ranges::count_if(GetProgressItems(), [](auto const& item) {
        auto const state = item->GetProgressState();
        return state == ProgressItem::ProgressState::kRunning || state == ProgressItem::ProgressState::kResumed;
    }));
}

void ProgressCategory::SetShowNumberOfProcessingProgressItems(bool show)
{
    // `exchange` sets the value and yields the old one in a single step, so setting the same value
    // again sends no notice.
    if (mShowNumber.exchange(show) != show)
        ProgressCategoryContainer::NotifyChanged();
}

void ProgressCategory::RemoveDoneJobs()
{
    {
        std::scoped_lock const lock(mMutex);
        // Here an item's mutex is taken inside the category's. Code that holds an item's must
        // therefore not ask for a category's, or two threads could block each other.
        std::erase_if(mItems, [](auto const& item) { return item->GetSnapshot().IsFinished(); });
    }
    ProgressCategoryContainer::NotifyChanged();
}

ProgressCategoryContainer& ProgressCategoryContainer::GetInstance()
{
    return kivcore::utility::Immortal<ProgressCategoryContainer>();
}

intrusive_ptr<ProgressCategory> ProgressCategoryContainer::GetOrCreateProgressCategory(std::u16string const& title)
{
    // Search and creation share one lock, so two threads that ask for the same new title get the
    // same category.
    std::scoped_lock const lock(mMutex);
    auto const found = std::ranges::find_if(mCategories, [&](auto const& each) { return each->GetTitle() == title; });
    return found != mCategories.end() ? *found : mCategories.emplace_back(MakeRef<ProgressCategory>(title));
}

std::vector<intrusive_ptr<ProgressCategory>> ProgressCategoryContainer::GetProgressCategories() const
{
    std::scoped_lock const lock(mMutex);
    return mCategories;
}

void ProgressCategoryContainer::RemoveDoneJobs()
{
    // Walks over a copy, because each call ends in `NotifyChanged`, which locks the container's
    // mutex; holding it here would deadlock.
    for (auto const& category : GetProgressCategories())
        category->RemoveDoneJobs();
}

ProgressCategoryContainer::Subscription ProgressCategoryContainer::Subscribe(std::function<void()> onChange)
{
    namespace threads = kivcore::threads;
    auto mainThread = threads::GetRegisteredMainThread();
    if (!mainThread)
        throw std::logic_error("A progress view needs a registered main thread.");

    // The caller's subscription owns this object, which in turn owns the queue. The registry and
    // the queue's function hold only weak pointers, so letting go of the subscription is enough to
    // end the notices, and no cycle keeps it alive.
    struct Subscriber
    {
        std::function<void()> onChange;
        boost::shared_ptr<threads::QueueOnlyOnce> queue;
    };
    auto const subscriber = boost::make_shared<Subscriber>(Subscriber{std::move(onChange)});

    // A job that is reporting a change keeps the queue alive, perhaps for longer than the view lives.
    auto notify = [weakSubscriber = boost::weak_ptr<Subscriber>(subscriber)] {
        // `alive` keeps the subscriber in existence through the call, even if `onChange` drops the
        // subscription.
        if (auto const alive = weakSubscriber.lock())
            alive->onChange();
    };
    subscriber->queue =
        boost::make_shared<threads::QueueOnlyOnce>(std::move(notify), std::move(mainThread), threads::Delay::zero());

    std::scoped_lock const lock(mMutex);
    // Entries of views that have gone are cleared when the next one subscribes; until then
    // `NotifyChanged` skips them.
    std::erase_if(mSubscriptions, [](auto const& each) { return each.expired(); });
    mSubscriptions.push_back(subscriber->queue);
    return subscriber;
}

void ProgressCategoryContainer::NotifyChanged()
{
    auto& self = GetInstance();
    std::unique_lock lock(self.mMutex);
    // The copy lets the queues be called with the container's mutex free.
    auto const subscriptions = self.mSubscriptions;
    lock.unlock();

    for (auto const& each : subscriptions)
    {
        if (auto const subscription = each.lock())
            subscription->Queue();
    }
}

} // namespace kivui::utility
