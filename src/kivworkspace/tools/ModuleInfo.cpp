/*
 * Offers a single start-up object, built on the first call of `Get`, whose `Initialize` registers
 * the library's and then the workspace's skin sets.
 */
#include <kivworkspace/tools/ModuleInfo.h>

#include <kivworkspace/skins/SkinSets.h>

namespace kivworkspace {

ModuleInfo* ModuleInfo::Get()
{
    static ModuleInfo instance;
    return &instance;
}

void ModuleInfo::Initialize()
{
    skins::RegisterLibrarySkinSets();
    skins::RegisterWorkspaceSkinSets();
}

std::u16string config::GetVersionString()
{
    return u"2.0.0.Tarvel";
}

} // namespace kivworkspace
