#include <quelm/qt/PainterQuelm.h>

#include <quelm/qt/QtFont.h>
#include <quelm/qt/QtImage.h>

#include <QPainter>
#include <QPainterPath>

namespace quelm::qt {

namespace {

QPointF ToQPoint(PointT<float> const& point)
{
    return {point.x, point.y};
}

QRectF ToQRect(RectT<float> const& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

QPainterPath ToQPath(Path const& path)
{
    QPainterPath result;
    for (auto const& [verb, points] : path.GetSegments())
    {
        switch (verb)
        {
        case Path::Verb::kMove:
            result.moveTo(ToQPoint(points[0]));
            break;
        case Path::Verb::kLine:
            result.lineTo(ToQPoint(points[0]));
            break;
        case Path::Verb::kCurve:
            result.cubicTo(ToQPoint(points[0]), ToQPoint(points[1]), ToQPoint(points[2]));
            break;
        case Path::Verb::kClose:
            result.closeSubpath();
            break;
        }
    }
    return result;
}

QBrush ToQBrush(LinearShader const& shader)
{
    QLinearGradient gradient(ToQPoint(shader.start), ToQPoint(shader.end));
    gradient.setColorAt(0, ToQColor(shader.startColor));
    gradient.setColorAt(1, ToQColor(shader.endColor));
    return gradient;
}

/// Moves coordinates onto the boundaries between device pixels. The painter's transform only scales and translates.
class PixelGrid
{
public:
    explicit PixelGrid(QPainter const& painter) : mToDevice(painter.deviceTransform()) {}

    QPointF Snap(QPointF const& point) const
    {
        return {Snap(point.x(), mToDevice.m11(), mToDevice.dx()), Snap(point.y(), mToDevice.m22(), mToDevice.dy())};
    }

    QRectF Snap(RectT<float> const& rect) const
    {
        return {Snap(QPointF(rect.x, rect.y)), Snap(QPointF(rect.Right(), rect.Bottom()))};
    }

    QSize ToPixels(PointT<float> const& size) const
    {
        return {kivcore::geom::RoundToInt(size.x * mToDevice.m11()),
                kivcore::geom::RoundToInt(size.y * mToDevice.m22())};
    }

    QSizeF FromPixels(QSize const& pixels) const
    {
        return {pixels.width() / mToDevice.m11(), pixels.height() / mToDevice.m22()};
    }

    /// A whole number of pixels, and at least one.
    double SnapLineWidth(float width) const
    {
        return std::max(1.0, std::floor(width * mToDevice.m11() + 0.25)) / mToDevice.m11();
    }

private:
    static double Snap(double value, double scale, double offset)
    {
        return (std::floor(value * scale + offset + 0.5) - offset) / scale;
    }

    QTransform mToDevice;
};

/// Qt fills and clips rectangles much faster without anti-aliasing.
class [[nodiscard]] SharpEdges
{
public:
    explicit SharpEdges(QPainter& painter)
        : mPainter(painter), mWasSmooth(painter.testRenderHint(QPainter::Antialiasing))
    {
        if (mWasSmooth)
            mPainter.setRenderHint(QPainter::Antialiasing, false);
    }

    ~SharpEdges()
    {
        if (mWasSmooth)
            mPainter.setRenderHint(QPainter::Antialiasing, true);
    }

private:
    QPainter& mPainter;
    bool mWasSmooth;
};

} // namespace

QColor ToQColor(ColorRGBA const& color)
{
    auto const byte = [](float value) { return kivcore::geom::RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255); };
    return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)};
}

PainterQuelm::PainterQuelm(QPainter& painter, SupplierInterface const* supplier)
    : mPainter(painter), mSupplier(supplier ? supplier : GetOSSupplier())
{
    mPainter.setRenderHint(QPainter::Antialiasing);
}

void PainterQuelm::Save()
{
    mPainter.save();
}

void PainterQuelm::Restore()
{
    mPainter.restore();
}

void PainterQuelm::Translate(PointT<float> const& offset)
{
    mPainter.translate(ToQPoint(offset));
}

void PainterQuelm::Scale(float x, float y)
{
    mPainter.scale(x, y);
}

void PainterQuelm::SetAntiAliasing(bool on)
{
    mPainter.setRenderHint(QPainter::Antialiasing, on);
}

void PainterQuelm::ClipRect(RectT<float> const& rect)
{
    SharpEdges const sharp(mPainter);
    mPainter.setClipRect(rect.IsEmpty() ? QRectF() : PixelGrid(mPainter).Snap(rect), Qt::IntersectClip);
}

void PainterQuelm::ClipPath(Path const& path)
{
    mPainter.setClipPath(ToQPath(path), Qt::IntersectClip);
}

RectT<float> PainterQuelm::GetClipBounds() const
{
    QRectF const bounds = mPainter.hasClipping()
                              ? mPainter.clipBoundingRect()
                              : mPainter.worldTransform().inverted().mapRect(QRectF(mPainter.window()));
    return {static_cast<float>(bounds.x()), static_cast<float>(bounds.y()), static_cast<float>(bounds.width()),
            static_cast<float>(bounds.height())};
}

void PainterQuelm::FillRect(RectT<float> const& rect, ColorRGBA const& color)
{
    if (rect.IsEmpty())
        return;
    SharpEdges const sharp(mPainter);
    mPainter.fillRect(PixelGrid(mPainter).Snap(rect), ToQColor(color));
}

void PainterQuelm::FillRect(RectT<float> const& rect, LinearShader const& shader)
{
    if (rect.IsEmpty())
        return;
    SharpEdges const sharp(mPainter);
    mPainter.fillRect(PixelGrid(mPainter).Snap(rect), ToQBrush(shader));
}

void PainterQuelm::FillRoundedRect(RectT<float> const& rect, float radius, ColorRGBA const& color)
{
    if (rect.IsEmpty())
        return;
    QPainterPath path;
    path.addRoundedRect(PixelGrid(mPainter).Snap(rect), radius, radius);
    mPainter.fillPath(path, ToQColor(color));
}

void PainterQuelm::FrameRoundedRect(RectT<float> const& rect, float radius, Pen const& pen)
{
    if (rect.IsEmpty())
        return;
    PixelGrid const grid(mPainter);
    QRectF const outer = grid.Snap(rect);
    double const width = grid.SnapLineWidth(pen.width);
    QRectF const inner = outer.adjusted(width, width, -width, -width);
    double const innerRadius = std::max(0.0, radius - width);

    QPainterPath ring;
    ring.addRoundedRect(outer, radius, radius);
    if (inner.isValid())
        ring.addRoundedRect(inner, innerRadius, innerRadius);
    mPainter.fillPath(ring, ToQColor(pen.color));
}

void PainterQuelm::FillPath(Path const& path, ColorRGBA const& color)
{
    mPainter.fillPath(ToQPath(path), ToQColor(color));
}

void PainterQuelm::FillPath(Path const& path, LinearShader const& shader)
{
    mPainter.fillPath(ToQPath(path), ToQBrush(shader));
}

void PainterQuelm::StrokePath(Path const& path, Pen const& pen)
{
    mPainter.strokePath(ToQPath(path),
                        QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, pen.round ? Qt::RoundCap : Qt::FlatCap,
                             pen.round ? Qt::RoundJoin : Qt::MiterJoin));
}

void PainterQuelm::DrawText(std::u16string_view text, RectT<float> const& rect, Font const& font,
                            ColorRGBA const& color, TextLayout const& layout)
{
    if (text.empty() || rect.IsEmpty())
        return;

    auto const& qtFont = dynamic_cast<QtFont const&>(font);
    if (mPainter.font() != qtFont.GetQFont())
        mPainter.setFont(qtFont.GetQFont());
    mPainter.setPen(ToQColor(color));

    bool const right = layout.alignment == TextAlignment::kRight;
    bool const centre = layout.alignment == TextAlignment::kCenter;
    if (layout.multiLine)
    {
        int const alignment = right ? Qt::AlignRight : (centre ? Qt::AlignHCenter : Qt::AlignLeft);
        mPainter.drawText(ToQRect(rect), alignment | Qt::TextWordWrap, ToQString(text));
        return;
    }

    QtFont::Line const& line = qtFont.Fit(text, rect.width, layout.truncation);
    float const slack = rect.width - line.width;
    QPointF const origin(rect.x + (right ? slack : (centre ? slack / 2 : 0)),
                         rect.Center().y - qtFont.GetCapitalMiddle());
    mPainter.drawStaticText(origin, line.glyphs);
}

void PainterQuelm::DrawImage(Image const& image, RectT<float> const& rect, std::optional<ColorRGBA> const& tint)
{
    PixelGrid const grid(mPainter);
    QSize const pixels = grid.ToPixels(rect.Size());
    if (pixels.isEmpty())
        return;

    SharpEdges const sharp(mPainter);
    mPainter.drawImage(QRectF(grid.Snap(ToQPoint(rect.Origin())), grid.FromPixels(pixels)),
                       dynamic_cast<QtImage const&>(image).GetBitmap(pixels, tint));
}

} // namespace quelm::qt
