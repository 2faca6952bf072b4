#pragma once

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <utility>

namespace kivcore::utility {

/// What `boost::intrusive_ptr` needs of an object.
class RefCountedInterface
{
public:
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;

protected:
    virtual ~RefCountedInterface() = default;
};

/// An object that deletes itself when its last reference goes. It starts with none.
class RefCountedObject : public virtual RefCountedInterface
{
public:
    /// Keeps an object alive while it has no owner yet. A constructor that hands `this` to code that may take and drop
    /// a reference holds one.
    class [[nodiscard]] ConstructionGuard
    {
    public:
        explicit ConstructionGuard(RefCountedObject const& object)
            : mObject(object), mWasHeldBack(std::exchange(object.mHeldBack, true))
        {}
        ~ConstructionGuard() { mObject.mHeldBack = mWasHeldBack; }

        ConstructionGuard(ConstructionGuard const&) = delete;
        ConstructionGuard& operator=(ConstructionGuard const&) = delete;

    private:
        RefCountedObject const& mObject;
        bool mWasHeldBack;
    };

    RefCountedObject(RefCountedObject const&) = delete;
    RefCountedObject& operator=(RefCountedObject const&) = delete;

    void AddRef() const final;
    void Release() const final;

    int GetRefCount() const { return mCount; }
    bool IsBeingDestroyed() const { return mDestroying; }

protected:
    RefCountedObject() = default;
    ~RefCountedObject() override;

private:
    mutable std::atomic<int> mCount{0};
    mutable bool mDestroying = false;
    mutable bool mHeldBack = false;
};

inline void intrusive_ptr_add_ref(RefCountedInterface const* object)
{
    object->AddRef();
}

inline void intrusive_ptr_release(RefCountedInterface const* object)
{
    object->Release();
}

/// Makes a reference-counted object with its first owner.
template <typename T, typename... Arguments>
boost::intrusive_ptr<T> MakeRef(Arguments&&... arguments)
{
    return boost::intrusive_ptr<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace kivcore::utility
