#pragma once

#include <kivworkspace/Common.h>

namespace kivworkspace {

/// The library's start-up. A host calls `ModuleInfo::Get()->Initialize()` before it makes its workspace.
class KIVWORKSPACE_API ModuleInfo
{
public:
    static ModuleInfo* Get();

    /// Puts the library's skins into the skin sets. Calling it again does no harm.
    virtual void Initialize();

    virtual ~ModuleInfo() = default;

private:
    ModuleInfo() = default;
};

namespace config {

KIVWORKSPACE_API std::u16string GetVersionString();

} // namespace config
} // namespace kivworkspace
