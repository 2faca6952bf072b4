/*
 * Takes and drops a counted reference inside a constructor and a destructor, where the count would
 * otherwise fall to zero and delete the object too early or twice.
 */
#include <kivcore/utility/RefCountedObject.h>

#include <gmock/gmock.h>

namespace {

using namespace kivcore::utility;

TEST(ReferenceCounting, APassingReferenceDeletesNothingThatIsBeingBuiltOrDestroyed)
{
    struct Object : RefCountedObject
    {
        explicit Object(int& counter) : deaths(counter)
        {
            // Declared before the passing reference and therefore destroyed after it, so the guard
            // is still in force when that reference is released.
            ConstructionGuard const guard(*this);
            boost::intrusive_ptr<Object> const passing(this);
        }
        ~Object() override
        {
            boost::intrusive_ptr<Object> const passing(this);
            ++deaths;
        }
        int& deaths;
    };

    int deaths = 0;
    auto object = MakeRef<Object>(deaths);
    EXPECT_EQ(deaths, 0);
    object = nullptr;
    EXPECT_EQ(deaths, 1);
}

} // namespace
