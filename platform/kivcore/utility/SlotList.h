#pragma once

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <type_traits>
#include <utility>
#include <vector>

namespace kivcore::utility {

/// A callback that several holders share. Emptying the function disconnects it for all of them.
template <typename Signature>
using SharedFunction = boost::shared_ptr<boost::function<Signature>>;

enum class InsertionOrder
{
    kAtBack,
    kAtFront
};

/// A list of shared callbacks, in call order. The owner of the callbacks keeps them in a list that empties them when it
/// dies; whoever only calls them keeps them in one that does not.
template <typename Signature>
class SlotList
{
public:
    using Handle = SharedFunction<Signature>;

    explicit SlotList(bool clearOnDestruction = true) : mClearOnDestruction(clearOnDestruction) {}
    ~SlotList()
    {
        if (mClearOnDestruction)
            Clear();
    }

    SlotList(SlotList const&) = delete;
    SlotList& operator=(SlotList const&) = delete;

    void Insert(Handle handle, InsertionOrder order = InsertionOrder::kAtBack)
    {
        RemoveEmptySlots();
        mSlots.insert(order == InsertionOrder::kAtFront ? mSlots.begin() : mSlots.end(), std::move(handle));
    }

    void RemoveEmptySlots()
    {
        std::erase_if(mSlots, [](Handle const& slot) { return !IsConnected(slot); });
    }

    /// Disconnects every callback, for every holder.
    void Clear()
    {
        for (Handle const& slot : std::exchange(mSlots, {}))
        {
            if (slot)
                slot->clear();
        }
    }

    /// Calls the callbacks that are still connected when their turn comes. A callback may connect and disconnect
    /// callbacks, itself too, and may destroy the list.
    template <typename... Arguments>
    void Call(Arguments&&... arguments) const
    {
        CallUntil([&](auto const& function) {
            function(arguments...);
            return false;
        });
    }

    /// Like `Call`, for callbacks that answer whether they took the call: stops at the first that did.
    template <typename... Arguments>
    bool Offer(Arguments&&... arguments) const
    {
        return CallUntil([&](auto const& function) { return function(arguments...); });
    }

    std::size_t Size() const { return mSlots.size(); }

private:
    static bool IsConnected(Handle const& slot) { return slot && !slot->empty(); }

    template <typename Caller>
    bool CallUntil(Caller const& call) const
    {
        for (Handle const& slot : std::vector<Handle>(mSlots))
        {
            if (IsConnected(slot) && call(boost::function<Signature>(*slot)))
                return true;
        }
        return false;
    }

    std::vector<Handle> mSlots;
    bool mClearOnDestruction;
};

/// Adds a callback to the list and returns its handle.
template <typename Signature>
SharedFunction<Signature> ConnectSlot(SlotList<Signature>& list,
                                      std::type_identity_t<boost::function<Signature>> function,
                                      InsertionOrder order = InsertionOrder::kAtBack)
{
    auto handle = boost::make_shared<boost::function<Signature>>(std::move(function));
    list.Insert(handle, order);
    return handle;
}

} // namespace kivcore::utility
