#pragma once

#include <string>

namespace kivui::skins::core {
class SkinSet;
}

namespace kivui::ui {

/// Has a skin set of its own, or else its parent's, or else the default one. Every node is one.
class SkinSetOwner
{
public:
    /// An empty name, or one that no set has, means the parent's set.
    virtual void SetSkinSetName(std::string const& name);
    /// Never null.
    virtual skins::core::SkinSet const* GetSkinSet() const;

protected:
    virtual ~SkinSetOwner() = default;

    virtual SkinSetOwner const* GetParentSkinSetOwner() const { return nullptr; }

private:
    std::string mSkinSetName;
};

} // namespace kivui::ui
