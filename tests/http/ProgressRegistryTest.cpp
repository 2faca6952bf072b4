/*
 * Checks how progress items report to their views and which of them a cleanup removes. The
 * registry is one instance for the whole process. The first two tests register an event loop of
 * their own just long enough to subscribe, which lets them decide when, or whether, a notice is
 * delivered.
 */
#include <kivui/utility/ProgressRegistry.h>

#include <kivcore/threads/AsyncExecutor.h>
#include <kivcore/utility/Guid.h>
#include <kivcore/utility/Strings.h>

#include <boost/make_shared.hpp>
#include <gmock/gmock.h>

namespace {

using namespace kivcore::threads;
using namespace kivcore::utility;
using namespace kivui::utility;
using ProgressState = ProgressItem::ProgressState;

TEST(ProgressRegistry, AJobsChangesHoldAtOnceAndReachAViewLaterAsOneNotice)
{
    std::vector<Job> queue;
    // Keeps the jobs instead of running them, so that the test can look at the state before any
    // notice goes out.
    RegisterMainThread(boost::make_shared<AsyncEventLoopAdaptor>([&](Job job, Delay) { queue.push_back(job); }));
    auto& registry = ProgressCategoryContainer::GetInstance();
    auto const item = registry.GetOrCreateProgressCategory(u"Notices")->CreateProgressItem(u"job");
    int notices = 0;
    auto const subscription = registry.Subscribe([&] { ++notices; });
    RegisterMainThread(nullptr);

    std::thread([&] {
        item->SetProgress(1, 4, u"first", {});
        item->SetProgress(2, 4, u"second", {});
    }).join();
    // 2 of 4 gives 0.5: the second change is visible at once, although the view has been told of
    // neither.
    EXPECT_EQ(item->GetSnapshot().fraction, 0.5f);
    EXPECT_EQ(notices, 0);

    for (Job const& job : queue)
        job();
    EXPECT_EQ(notices, 1);
}

TEST(ProgressRegistry, AViewThatGoesWhileAJobIsReportingIsNotTold)
{
    auto& registry = ProgressCategoryContainer::GetInstance();
    ProgressCategoryContainer::Subscription subscription;
    RegisterMainThread(boost::make_shared<AsyncEventLoopAdaptor>([&](Job const& notice, Delay) {
        // The view goes after the notice was posted and before it runs, the moment at which a
        // stale callback could be called.
        subscription.reset();
        notice();
    }));
    subscription = registry.Subscribe([] { ADD_FAILURE(); });
    RegisterMainThread(nullptr);

    registry.GetOrCreateProgressCategory(u"Gone")->CreateProgressItem(u"job");
    // Empty only if the loop above ran, which proves that a notice was really posted.
    EXPECT_FALSE(subscription);
}

TEST(ProgressRegistry, OnlyFinishedItemsAreRemoved)
{
    auto& registry = ProgressCategoryContainer::GetInstance();
    // A unique name keeps out items that other tests left in the shared registry.
    auto const category = registry.GetOrCreateProgressCategory(UTF8to16(Guid::CreateUnique().ToString()));
    auto const running = category->CreateProgressItem(u"running");
    auto const paused = category->CreateProgressItem(u"paused");
    paused->SetProgressState(ProgressState::kPaused, {});
    category->CreateProgressItem(u"done")->SetProgress(3, 3, {}, {});
    auto const orphan = category->CreateProgressItem(u"its job has gone");
    // The handler answers false, so no job takes up the request, and the item must count as
    // finished from then on.
    orphan->SetProgressItemCancelationNotificationFxn([](ProgressItem&) { return false; });
    orphan->RequestCancel();
    // Only the running item counts as processing. The paused one does not, yet it must survive the
    // removal below.
    EXPECT_EQ(category->GetNumberOfProcessingProgressItems(), 1);

    registry.RemoveDoneJobs();
    EXPECT_THAT(category->GetProgressItems(), testing::ElementsAre(running, paused));
}

} // namespace
