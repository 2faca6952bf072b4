#pragma once

#include <kivworkspace/Common.h>

#include <string>
#include <utility>

namespace kivworkspace::workspace {

inline constexpr char16_t kWorkspaceFileExtension[] = u".xml";

/// Where one named workspace is stored.
class KIVWORKSPACE_API WorkspaceEntryImplData
{
public:
    virtual ~WorkspaceEntryImplData() = default;

    virtual std::u16string GetDefinitionPath() const = 0;
};

/// A workspace file.
class KIVWORKSPACE_API ManagerEntryImplData : public WorkspaceEntryImplData
{
public:
    ManagerEntryImplData(std::u16string path, std::u16string nameKey)
        : mPath(std::move(path)), mNameKey(std::move(nameKey))
    {}

    std::u16string GetDefinitionPath() const override { return mPath; }
    /// The localization key that the file stores in place of the name; empty when the name is not localized.
    std::u16string const& GetNameKey() const { return mNameKey; }

private:
    std::u16string mPath;
    std::u16string mNameKey;
};

} // namespace kivworkspace::workspace
