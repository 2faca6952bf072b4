#pragma once

#include <quelm/Supplier.h>

#include <QImage>

#include <optional>
#include <vector>

class QSvgRenderer;

namespace quelm::qt {

/// An image that keeps the last few bitmaps it was drawn as, so that drawing it again is a plain copy.
class QtImage final : public Image
{
public:
    /// Null for bytes that are no image of the type.
    static std::shared_ptr<QtImage const> Decode(std::string_view bytes, ImageFileType type);

    explicit QtImage(QImage bitmap);
    explicit QtImage(std::unique_ptr<QSvgRenderer> vector);
    ~QtImage() override;

    PointT<float> GetSize() const override;
    QImage GetBitmap(QSize const& pixels, std::optional<ColorRGBA> const& tint) const;

private:
    struct Rendition
    {
        QImage bitmap;
        std::optional<ColorRGBA> tint;
    };

    QImage Render(QSize const& pixels, std::optional<ColorRGBA> const& tint) const;

    QImage mBitmap;
    std::unique_ptr<QSvgRenderer> mVector;
    mutable std::vector<Rendition> mRenditions;
};

} // namespace quelm::qt
