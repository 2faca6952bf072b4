#include "soak/SoakHost.h"

#include <QApplication>

#include <malloc.h>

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

    goRound(kWarmUpSwitches);
    auto const widgets = QApplication::allWidgets().size();
    std::size_t const bytes = HeapInUse();

    goRound(kSwitches);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_LE(HeapInUse(), bytes + allowance);
}

} // namespace
} // namespace test::soak
