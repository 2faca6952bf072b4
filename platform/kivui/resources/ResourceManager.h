#pragma once

#include <quelm/Supplier.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace kivui::utility {

/// Named files that belong to a program or a library.
class ResourceManager
{
public:
    virtual ~ResourceManager() = default;

    /// The contents of a resource; they live as long as the manager. The type is "png", "svg", "xml" or the like.
    virtual std::optional<std::string_view> GetBinary(std::string const& name, std::string const& type) const = 0;
};

/// The files that were compiled into a module: resource "Pen" of type "svg" is its `assets/svg/Pen.svg`.
class OS_ResourceManager final : public ResourceManager
{
public:
    explicit OS_ResourceManager(std::string module);

    std::optional<std::string_view> GetBinary(std::string const& name, std::string const& type) const override;

private:
    std::string mModule;
};

/// Decodes every image once. The resource managers that it is asked with must outlive it.
class QuelmImageResourceCache
{
public:
    /// Null when there is no such image. Without a supplier, the one of the window system is used.
    quelm::ImageP GetImage(ResourceManager const& resources, quelm::SupplierInterface const* supplier,
                           std::string const& name, quelm::ImageFileType type) const;

private:
    mutable std::map<std::tuple<ResourceManager const*, quelm::ImageFileType, std::string>, quelm::ImageP> mImages;
};

/// This layer's own resources, and the cache for their images.
ResourceManager const& GetUIResources();
QuelmImageResourceCache const& GetUIImageCache();

} // namespace kivui::utility
