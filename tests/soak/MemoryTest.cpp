#include "soak/SoakHost.h"

#include <QApplication>
#include <QThreadPool>

#include <latch>
#include <malloc.h>
#include <memory>

/// Null unless the address sanitizer, which has a heap of its own, is linked in.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace test::soak {
namespace {

std::size_t HeapInUse()
{
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    struct mallinfo2 const heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Qt runs work of its own on its global pool, which starts threads as it needs them, up to one a processor, and ends
/// those idle for half a minute. Each thread's own memory would count as growth: start them all now, for good.
void StartEveryPooledThread()
{
    constexpr int kNeverExpire = -1;
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(kNeverExpire);
    int const threads = pool.maxThreadCount();
    // Not waitForDone(), which ends the threads.
    auto allRunning = std::make_shared<std::latch>(threads);
    auto allDone = std::make_shared<std::latch>(threads);
    for (int i = 0; i < threads; ++i)
        pool.start([allRunning, allDone] {
            allRunning->arrive_and_wait();
            allDone->count_down();
        });
    allDone->wait();
}

using Switching = SoakHost;

TEST_F(Switching, AThousandTimesDoesNotGrowMemory)
{
    constexpr int kWarmUpSwitches = 30;
    constexpr int kSwitches = 1002;
    // The sanitizer counts exactly. The C library counts its caches of freed blocks as in use.
    std::size_t const allowance = __sanitizer_get_current_allocated_bytes ? 4 * kSwitches : 256 * 1024;

    auto const goRound = [&](int switches) {
        for (int i = 0; i < switches; ++i)
        {
            SwitchTo(kWorkspaceNames[i % kWorkspaceNames.size()]);
            Settle();
        }
        AuditPanels();
    };

    StartEveryPooledThread();
    goRound(kWarmUpSwitches);
    auto const widgets = QApplication::allWidgets().size();
    std::size_t const bytes = HeapInUse();

    goRound(kSwitches);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_LE(HeapInUse(), bytes + allowance);
}

} // namespace
} // namespace test::soak
