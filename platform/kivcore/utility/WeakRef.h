#pragma once

#include <memory>

namespace kivcore::utility {

/// The base of an object that `WeakRef`s can point to. For use on one thread.
class WeakTarget
{
public:
    WeakTarget(WeakTarget const&) = delete;
    WeakTarget& operator=(WeakTarget const&) = delete;

protected:
    WeakTarget() = default;
    ~WeakTarget() = default;

    /// Turns every reference null now, for a destructor that runs other people's code.
    void ExpireWeakRefs() { mLifetime.reset(); }

private:
    template <typename>
    friend class WeakRef;

    std::shared_ptr<void> mLifetime = std::make_shared<char>();
};

/// A pointer that does not own its target, and turns null when the target is destroyed.
template <typename T>
class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(T* target) : mTarget(target)
    {
        if (target)
            mLifetime = static_cast<WeakTarget const*>(target)->mLifetime;
    }

    T* Get() const { return mLifetime.expired() ? nullptr : mTarget; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* mTarget = nullptr;
    std::weak_ptr<void> mLifetime;
};

} // namespace kivcore::utility
