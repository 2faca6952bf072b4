#pragma once

#include <string>

namespace kivui::skins::core {

/// The look of one type of control: an object without state, which skin sets find by its name.
class SkinBase
{
public:
    virtual ~SkinBase() = default;

    virtual std::string GetSkinName() const = 0;
};

/// What a control asks of its skin. Every skinned control specializes it, deriving from `SkinBase`.
template <typename Control>
class SkinInterface;

} // namespace kivui::skins::core
