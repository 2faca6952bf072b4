/*
 * Checks that ModuleInfo registers the workspace sub-sets of both skin generations, each with its
 * generation as parent, and that initializing a second time leaves the registered set in place.
 */
#include <kivworkspace/tools/ModuleInfo.h>

#include <kivui/skins/core/SkinManager.h>

#include <gtest/gtest.h>

namespace {

using kivui::skins::core::SkinManager;
using namespace kivworkspace;

TEST(ModuleInfo, InitializingRegistersEachSubSetOnceBelowItsGeneration)
{
    ModuleInfo::Get()->Initialize();
    // Taken between the two calls, so a set replaced by the second would show as a different
    // pointer.
    auto const* const first = SkinManager::RetrieveSet("V5_WORKSPACESWITCHER");
    ModuleInfo::Get()->Initialize();
    EXPECT_EQ(SkinManager::RetrieveSet("V5_WORKSPACESWITCHER"), first);

    for (std::string const generation : {"V4", "V5"})
    {
        for (char const* suffix : {"_WORKSPACESWITCHER", "_WORKSPACETABOVERFLOW", "_WORKSPACEDIALOGTREE"})
        {
            // Stops the test here if the set is missing, before the next line uses it.
            ASSERT_TRUE(SkinManager::SetExists(generation + suffix)) << generation << suffix;
            EXPECT_EQ(SkinManager::RetrieveSet(generation + suffix)->GetParent()->GetName(), generation);
        }
    }
}

} // namespace
