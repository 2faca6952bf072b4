#pragma once

#include <quelm/Quelm.h>

#include <QColor>

#include <vector>

class QPainter;

namespace quelm::qt {

QColor ToQColor(ColorRGBA const& color);

/// Draws with an active `QPainter`, whose pen, brush, font and render hints it changes.
class PainterQuelm final : public Quelm
{
public:
    /// Without a supplier, the one of the window system is used.
    explicit PainterQuelm(QPainter& painter, SupplierInterface const* supplier = nullptr);

    SupplierInterface const* GetSupplier() const override { return mSupplier; }

    void Translate(PointT<float> const& offset) override;
    void Scale(float x, float y) override;
    void SetAntiAliasing(bool on) override;

    void ClipRect(RectT<float> const& rect) override;
    RectT<float> GetClipBounds() const override;

    void FillRect(RectT<float> const& rect, ColorRGBA const& color) override;
    void FillRect(RectT<float> const& rect, LinearShader const& shader) override;
    void FillRoundedRect(RectT<float> const& rect, float radius, ColorRGBA const& color) override;
    void FrameRoundedRect(RectT<float> const& rect, float radius, Pen const& pen) override;

    void FillPath(Path const& path, ColorRGBA const& color) override;
    void FillPath(Path const& path, LinearShader const& shader) override;
    void StrokePath(Path const& path, Pen const& pen) override;

    void DrawText(std::u16string_view text, RectT<float> const& rect, Font const& font, ColorRGBA const& color,
                  TextLayout const& layout = {}) override;
    void DrawImage(Image const& image, RectT<float> const& rect,
                   std::optional<ColorRGBA> const& tint = std::nullopt) override;

private:
    void Save() override;
    void Restore() override;

    /// Without anti-aliasing, which makes Qt fill and clip rectangles much faster.
    QPainter& SharpPainter();
    QPainter& PathPainter();

    QPainter& mPainter;
    SupplierInterface const* mSupplier;
    bool mAntiAliasing = true;
    std::vector<bool> mSavedAntiAliasing;
};

} // namespace quelm::qt
