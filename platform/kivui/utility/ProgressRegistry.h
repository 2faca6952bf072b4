#pragma once

#include <kivcore/utility/RefCountedObject.h>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The process-wide list of long jobs. All of it is safe on any thread: a change takes effect at once, and views are
// told later, on the main thread, so a job never waits for a view.

namespace kivcore::threads {
class QueueOnlyOnce;
}

namespace kivui::utility {

/// What the user sees of one job, and the user's way to pause, resume and cancel it.
class ProgressItem : public kivcore::utility::RefCountedObject
{
public:
    enum class ProgressState
    {
        kRunning = 0,
        kPaused = 1,
        kResumed = 2,
        kDone = 3,
        kCanceled = 4 ///< Or failed; the status message tells which.
    };

    /// The whole item at one moment.
    struct Snapshot
    {
        std::u16string title;
        ProgressState state = ProgressState::kRunning;
        float fraction = 0;
        std::u16string statusMessage;
        std::u16string toolTip;

        bool IsFinished() const { return state == ProgressState::kDone || state == ProgressState::kCanceled; }
    };

    /// Answers whether the job was still there to be cancelled.
    using CancelationFxn = std::function<bool(ProgressItem& item)>;
    using PauseResumeFxn = std::function<void(ProgressItem& item, ProgressState const& wanted)>;

    explicit ProgressItem(std::u16string title);

    Snapshot GetSnapshot() const;
    ProgressState GetProgressState() const;

    /// Reaching the maximum makes the item done, unless it was cancelled.
    void SetProgress(float value, float maximum, std::u16string statusMessage, std::u16string toolTip);
    void SetProgressState(ProgressState state, std::u16string statusMessage);

    void SetProgressItemCancelationNotificationFxn(CancelationFxn function);
    void SetProgressItemPauseResumeNotificationFxn(PauseResumeFxn function);

    /// Whether the job is unfinished and has said how.
    bool CanCancel() const;
    bool CanPauseResume() const;

    /// Passes the user's wish on to the job, on the calling thread. It is the job that changes the state; only an item
    /// whose job has gone cancels itself.
    void RequestCancel();
    void RequestPauseResume();

private:
    mutable std::mutex mMutex;
    Snapshot mNow;
    CancelationFxn mOnCancel;
    PauseResumeFxn mOnPauseResume;
};

/// The jobs of one kind, under a title.
class ProgressCategory : public kivcore::utility::RefCountedObject
{
public:
    explicit ProgressCategory(std::u16string title) : mTitle(std::move(title)) {}

    std::u16string const& GetTitle() const { return mTitle; }

    boost::intrusive_ptr<ProgressItem> CreateProgressItem(std::u16string title);

    /// In the order of their creation.
    std::vector<boost::intrusive_ptr<ProgressItem>> GetProgressItems() const;

    /// The items that are neither finished nor paused.
    int GetNumberOfProcessingProgressItems() const;

    /// Whether views show that number beside the title.
    void SetShowNumberOfProcessingProgressItems(bool show);
    bool GetShowNumberOfProcessingProgressItems() const { return mShowNumber; }

    void RemoveDoneJobs();

private:
    std::u16string const mTitle;
    std::atomic<bool> mShowNumber{false};
    mutable std::mutex mMutex;
    std::vector<boost::intrusive_ptr<ProgressItem>> mItems;
};

/// All categories.
class ProgressCategoryContainer
{
public:
    /// Ends the notices when it is let go, which is for the main thread to do.
    using Subscription = boost::shared_ptr<void>;

    static ProgressCategoryContainer& GetInstance();

    boost::intrusive_ptr<ProgressCategory> GetOrCreateProgressCategory(std::u16string const& title);

    /// In the order of their creation, those without items too.
    std::vector<boost::intrusive_ptr<ProgressCategory>> GetProgressCategories() const;

    /// Drops every item that is done, cancelled or failed.
    void RemoveDoneJobs();

    /// Has `onChange` called on the main thread after anything has changed: once, however many changes came together.
    [[nodiscard]] Subscription Subscribe(std::function<void()> onChange);

private:
    friend class ProgressCategory;
    friend class ProgressItem;

    static void NotifyChanged();

    mutable std::mutex mMutex;
    std::vector<boost::intrusive_ptr<ProgressCategory>> mCategories;
    std::vector<boost::weak_ptr<kivcore::threads::QueueOnlyOnce>> mSubscriptions;
};

} // namespace kivui::utility
