/*
 * Exercises lists of callbacks that change while they are being called. Connecting returns a
 * handle to the slot, and clearing the slot through it disconnects the callback.
 */
#include <kivcore/utility/SlotList.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kivcore::utility {
namespace {

TEST(SlotList, CallsInOrderAndSkipsAndPurgesWhatWasEmptied)
{
    std::string calls;
    SlotList<void()> list;
    auto const emptied = ConnectSlot(list, [&] { calls += 'x'; });
    ConnectSlot(list, [&] { calls += 'b'; });
    ConnectSlot(
        list,
        [&] {
            // Runs first because it was put in front, so x is already empty when its turn comes
            // and is skipped.
            calls += 'a';
            emptied->clear();
        },
        InsertionOrder::kAtFront);

    list.Call();
    EXPECT_EQ(calls, "ab");

    ConnectSlot(list, [] {});
    // Three slots and a new one would make four, but connecting also dropped the emptied one.
    EXPECT_EQ(list.Size(), 3u);
}

TEST(SlotList, ACallbackMayDestroyTheListThatOwnsIt)
{
    int calls = 0;
    auto list = std::make_unique<SlotList<void()>>();
    ConnectSlot(*list, [&] {
        // Destroys the list in the middle of its own call. The callback must stay alive until it
        // returns, since it still uses its capture, and the slot after it must not be called.
        list.reset();
        ++calls;
    });
    auto const later = ConnectSlot(*list, [&] { ++calls; });

    list->Call();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(later->empty());
}

} // namespace
} // namespace kivcore::utility
