/*
 * Finds files embedded in a module by name and type, and keeps the images decoded from them. The
 * layer's own manager and cache are made at their first use.
 */
#include <kivui/resources/ResourceManager.h>

#include <kivcore/utility/EmbeddedFiles.h>

namespace kivui::utility {

OS_ResourceManager::OS_ResourceManager(std::string module) : mModule(std::move(module)) {}

std::optional<std::string_view> OS_ResourceManager::GetBinary(std::string const& name, std::string const& type) const
{
    // Name "Pen" of type "svg" looks for "svg/Pen.svg".
    return kivcore::utility::EmbeddedFiles::Find(mModule, type + '/' + name + '.' + type);
}

quelm::ImageP QuelmImageResourceCache::GetImage(ResourceManager const& resources,
                                                quelm::SupplierInterface const* supplier, std::string const& name,
                                                quelm::ImageFileType type) const
{
    // The key holds the manager's address, so equal names in two managers stay apart. A missing
    // image leaves its null entry here, and later calls do not look again.
    auto const [entry, isNew] = mImages.try_emplace({&resources, type, name});
    if (isNew)
    {
        if (auto const bytes = resources.GetBinary(name, type == quelm::ImageFileType::kSVG ? "svg" : "png"))
            entry->second = (supplier ? supplier : quelm::GetOSSupplier())->NewImage(*bytes, type);
    }
    return entry->second;
}

ResourceManager const& GetUIResources()
{
    static OS_ResourceManager const resources("kivui");
    return resources;
}

QuelmImageResourceCache const& GetUIImageCache()
{
    static QuelmImageResourceCache const cache;
    return cache;
}

} // namespace kivui::utility
