#pragma once

#include <quelm/Supplier.h>

namespace kivui::utility {

/// A handle to the image in the bytes of a PNG file; null when they hold none.
class FileImageP : public quelm::ImageP
{
public:
    FileImageP() = default;
    FileImageP(quelm::SupplierInterface const* supplier, std::string_view bytes)
        : quelm::ImageP(supplier->NewImage(bytes, quelm::ImageFileType::kPNG))
    {}
};

} // namespace kivui::utility
