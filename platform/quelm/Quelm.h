#pragma once

#include <quelm/Color.h>
#include <quelm/Path.h>
#include <quelm/Supplier.h>

#include <optional>
#include <string_view>

namespace quelm {

struct Pen
{
    ColorRGBA color;
    float width = 1;
    /// Round ends and corners, for glyph-like marks.
    bool round = false;
};

enum class TextAlignment
{
    kLeft,
    kCenter,
    kRight
};

/// How text sits in its rectangle. A single line is centred vertically; several start at the top and wrap.
struct TextLayout
{
    TextAlignment alignment = TextAlignment::kLeft;
    Truncation truncation = Truncation::kEnd;
    bool multiLine = false;
};

/// The drawing context.
class Quelm
{
public:
    /// Puts transform, clip and anti-aliasing back as they were when it was made.
    class [[nodiscard]] StateSaver
    {
    public:
        explicit StateSaver(Quelm& quelm) : mQuelm(quelm) { mQuelm.Save(); }
        ~StateSaver() { mQuelm.Restore(); }

        StateSaver(StateSaver const&) = delete;
        StateSaver& operator=(StateSaver const&) = delete;

    private:
        Quelm& mQuelm;
    };

    virtual ~Quelm() = default;

    virtual SupplierInterface const* GetSupplier() const = 0;

    virtual void Translate(PointT<float> const& offset) = 0;
    virtual void Scale(float x, float y) = 0;
    /// For paths and rounded rectangles; on at first.
    virtual void SetAntiAliasing(bool on) = 0;

    /// Each clip narrows the one in force.
    virtual void ClipRect(RectT<float> const& rect) = 0;
    virtual RectT<float> GetClipBounds() const = 0;
    bool NeedsPainting(RectT<float> const& rect) const { return GetClipBounds().Overlaps(rect); }

    /// Covers whole device pixels, so that neighbouring fills leave no seam at any scale.
    virtual void FillRect(RectT<float> const& rect, ColorRGBA const& color) = 0;
    virtual void FillRect(RectT<float> const& rect, LinearShader const& shader) = 0;
    virtual void FillRoundedRect(RectT<float> const& rect, float radius, ColorRGBA const& color) = 0;
    /// A sharp outline that lies just inside the rectangle; the radius may be 0.
    virtual void FrameRoundedRect(RectT<float> const& rect, float radius, Pen const& pen) = 0;

    virtual void FillPath(Path const& path, ColorRGBA const& color) = 0;
    virtual void FillPath(Path const& path, LinearShader const& shader) = 0;
    virtual void StrokePath(Path const& path, Pen const& pen) = 0;

    virtual void DrawText(std::u16string_view text, RectT<float> const& rect, Font const& font, ColorRGBA const& color,
                          TextLayout const& layout = {}) = 0;

    /// Stretches the image over the rectangle. With a tint, only the image's shape counts.
    virtual void DrawImage(Image const& image, RectT<float> const& rect,
                           std::optional<ColorRGBA> const& tint = std::nullopt) = 0;

protected:
    virtual void Save() = 0;
    virtual void Restore() = 0;
};

} // namespace quelm
