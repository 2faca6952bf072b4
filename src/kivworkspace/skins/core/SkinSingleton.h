#pragma once

#include <kivworkspace/Common.h>

#include <kivui/skins/core/SkinManager.h>

#include <memory>

namespace kivworkspace::skins::core {

/// The one instance of a skin class, made and registered when it is first asked for.
template <typename Skin>
class KIVWORKSPACE_API SkinSingleton
{
public:
    static Skin* Get()
    {
        static std::unique_ptr<Skin> const skin = MakeAndRegister();
        return skin.get();
    }

private:
    static std::unique_ptr<Skin> MakeAndRegister()
    {
        auto skin = std::make_unique<Skin>();
        kivui::skins::core::SkinManager::RegisterSkin(skin.get());
        return skin;
    }
};

} // namespace kivworkspace::skins::core
