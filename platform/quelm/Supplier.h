#pragma once

#include <quelm/Color.h>

#include <kivcore/geom/Geometry.h>

#include <memory>
#include <string>
#include <string_view>

namespace quelm {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

enum class FontStyle
{
    kPlain,
    kMedium,
    kBold
};

/// Where text that is too wide gives way to an ellipsis.
enum class Truncation
{
    kNone,
    kStart,
    kEnd,
    kMiddle
};

/// A typeface at one size, which measures text.
class Font
{
public:
    virtual ~Font() = default;

    virtual float GetLineHeight() const = 0;
    /// The width of one line of text.
    virtual float MeasureWidth(std::u16string_view text) const = 0;
    /// The height of text that breaks at line feeds, and between words at the given width.
    virtual float MeasureHeight(std::u16string_view text, float width) const = 0;
};
using FontP = std::shared_ptr<Font const>;

enum class ImageFileType
{
    kPNG = 1,
    kSVG = 2
};

/// A bitmap, or a vector image that stays sharp at every scale.
class Image
{
public:
    virtual ~Image() = default;

    /// The size that the image was made for.
    virtual PointT<float> GetSize() const = 0;
};
using ImageP = std::shared_ptr<Image const>;

/// A gradient along the line between two points.
struct LinearShader
{
    PointT<float> start;
    ColorRGBA startColor;
    PointT<float> end;
    ColorRGBA endColor;
};

/// Makes the things that a `Quelm` draws with. A host's own supplier decorates the one of `GetOSSupplier`, whose fonts
/// and images are the only ones that can be drawn.
class SupplierInterface
{
public:
    virtual ~SupplierInterface() = default;

    /// The size is in pixels. A family that is not installed gives the desktop's font. Asking again is cheap.
    virtual FontP NewFont(std::u16string const& family, FontStyle style, float size) const = 0;
    virtual bool HasFont(std::u16string const& family) const = 0;

    /// Decodes the contents of an image file; null when they are no image of that type.
    virtual ImageP NewImage(std::string_view bytes, ImageFileType type) const = 0;

    /// False asks drawing code for flat fills.
    virtual bool SupportsGradients() const { return true; }
    LinearShader NewLinearShader(PointT<float> const& start, ColorRGBA const& startColor, PointT<float> const& end,
                                 ColorRGBA const& endColor) const
    {
        return {start, startColor, end, endColor};
    }
};

/// The supplier of the window system; never null.
SupplierInterface* GetOSSupplier();

} // namespace quelm
