#include <kivcore/utility/RefCountedObject.h>

namespace kivcore::utility {

RefCountedObject::~RefCountedObject() = default;

void RefCountedObject::AddRef() const
{
    mCount.fetch_add(1, std::memory_order_relaxed);
}

void RefCountedObject::Release() const
{
    if (mCount.fetch_sub(1, std::memory_order_acq_rel) != 1 || mDestroying || mHeldBack)
        return;

    mDestroying = true;
    delete this;
}

} // namespace kivcore::utility
