#include <kivui/skins/core/SkinSetOwner.h>

#include <kivui/skins/core/SkinManager.h>

namespace kivui::ui {

using skins::core::SkinManager;
using skins::core::SkinSet;

void SkinSetOwner::SetSkinSetName(std::string const& name)
{
    mSkinSetName = name;
}

SkinSet const* SkinSetOwner::GetSkinSet() const
{
    if (SkinSet const* const own = mSkinSetName.empty() ? nullptr : SkinManager::RetrieveSet(mSkinSetName))
        return own;
    SkinSetOwner const* const parent = GetParentSkinSetOwner();
    return parent ? parent->GetSkinSet() : SkinManager::GetDefaultSet();
}

} // namespace kivui::ui
