/*
 * Carries out the `Quelm` drawing calls on a `QPainter`. Rectangles, clips and images go through
 * `PixelGrid`, which puts their edges on device pixels, and are drawn without anti-aliasing by way
 * of `SharpPainter`. Paths and larger rounded shapes go through `PathPainter`, which applies the
 * setting that the caller chose. That setting lives in `mAntiAliasing`, apart from the painter's
 * own hint, which merely reflects the last drawing call; `Save` and `Restore` therefore keep both
 * in step.
 */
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

// `QPainterPath` fills by the even-odd rule unless told otherwise, which is the rule that `Path`
// promises, so none is set here.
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
    // The points are in the same coordinates as the shape to fill. Beyond either point the end
    // colour simply continues.
    QLinearGradient gradient(ToQPoint(shader.start), ToQPoint(shader.end));
    gradient.setColorAt(0, ToQColor(shader.startColor));
    gradient.setColorAt(1, ToQColor(shader.endColor));
    return gradient;
}

/// Moves coordinates onto the boundaries between device pixels. The painter's transform only scales and translates.
class PixelGrid
{
public:
    // Copies the transform of this moment, so a grid must be made anew after `Translate` or
    // `Scale`. The functions below divide by its scales, which must not be zero.
    explicit PixelGrid(QPainter const& painter) : mToDevice(painter.deviceTransform()) {}

    QPointF Snap(QPointF const& point) const
    {
        return {Snap(point.x(), mToDevice.m11(), mToDevice.dx()), Snap(point.y(), mToDevice.m22(), mToDevice.dy())};
    }

    QRectF Snap(RectT<float> const& rect) const
    {
        // Both corners are snapped, not the size, so rectangles that share an edge still share it
        // afterwards. A side well under a pixel may shrink to nothing.
        return {Snap(QPointF(rect.x, rect.y)), Snap(QPointF(rect.Right(), rect.Bottom()))};
    }

    // Leaves out the offset, so an image has the same pixel size wherever it stands.
    QSize ToPixels(PointT<float> const& size) const
    {
        return {kivcore::geom::RoundToInt(size.x * mToDevice.m11()),
                kivcore::geom::RoundToInt(size.y * mToDevice.m22())};
    }

    QSizeF Scaled(QSizeF const& size) const
    {
        return {size.width() * mToDevice.m11(), size.height() * mToDevice.m22()};
    }

    QSizeF FromPixels(QSize const& pixels) const
    {
        return {pixels.width() / mToDevice.m11(), pixels.height() / mToDevice.m22()};
    }

    /// A whole number of pixels, and at least one.
    double SnapLineWidth(float width) const
    {
        // Rounds up only from three quarters of a pixel: width 1 is one pixel at scale 1.5, as
        // floor(1.75) is 1, and two at scale 1.75. The result is divided back into the caller's
        // units.
        return std::max(1.0, std::floor(width * mToDevice.m11() + 0.25)) / mToDevice.m11();
    }

private:
    static double Snap(double value, double scale, double offset)
    {
        // Into device pixels, to the nearest boundary, and back: at scale 1.5 and offset 0, the
        // value 3 is 4.5 pixels, goes to 5 and returns as 3.33. Taking the floor after adding a
        // half sends halves the same way on both sides of zero.
        return (std::floor(value * scale + offset + 0.5) - offset) / scale;
    }

    QTransform mToDevice;
};

/// Qt works out the whole clip anew at each change of this hint, so it stays as it is until another is needed.
QPainter& WithAntiAliasing(QPainter& painter, bool on)
{
    if (painter.testRenderHint(QPainter::Antialiasing) != on)
        painter.setRenderHint(QPainter::Antialiasing, on);
    return painter;
}

/// A rounded rectangle of a few pixels, such as a dot of a grip. Copying its picture is far cheaper than filling it.
struct Dot
{
    static constexpr int kMaxExtent = 8;

    QSize pixels;
    // Part of the key because the radius is in units before scaling: dots of equal pixel size can
    // differ in their corners.
    QSizeF scale;
    float radius;
    QRgb color;

    bool operator==(Dot const&) const = default;
};

// The reference holds only until the next call on the same thread, which may move or drop the kept
// pictures, so draw with it at once.
QImage const& GetPicture(Dot const& dot)
{
    constexpr std::size_t kMaxKeptDots = 16;
    thread_local std::vector<std::pair<Dot, QImage>> kept;
    if (auto const found = std::ranges::find(kept, dot, &std::pair<Dot, QImage>::first); found != kept.end())
        return found->second;

    QImage picture(dot.pixels, QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` starts with undefined contents.
    picture.fill(Qt::transparent);
    QPainterPath outline;
    // The outline is in units before scaling, and the painter's scale brings it to the full
    // picture: 6 pixels at scale 1.5 make an outline 4 wide.
    outline.addRoundedRect(0, 0, dot.pixels.width() / dot.scale.width(), dot.pixels.height() / dot.scale.height(),
                           dot.radius, dot.radius);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(dot.scale.width(), dot.scale.height());
    painter.fillPath(outline, QColor::fromRgba(dot.color));
    // The painter must let go of the picture before it is moved into the store.
    painter.end();

    // The picture that was made first makes room, however recently it was used.
    if (kept.size() >= kMaxKeptDots)
        kept.erase(kept.begin());
    return kept.emplace_back(dot, std::move(picture)).second;
}

} // namespace

QColor ToQColor(ColorRGBA const& color)
{
    // `QColor` turns invalid on components outside 0 to 255, hence the clamp: 0.2 gives 51, and
    // 1.2 gives 255.
    auto const byte = [](float value) { return kivcore::geom::RoundToInt(std::clamp(value, 0.0f, 1.0f) * 255); };
    return {byte(color.red), byte(color.green), byte(color.blue), byte(color.alpha)};
}

// Without a supplier, the one of the window system serves. The painter is only referred to and
// must outlive this object.
PainterQuelm::PainterQuelm(QPainter& painter, SupplierInterface const* supplier)
    : mPainter(painter), mSupplier(supplier ? supplier : GetOSSupplier())
{}

QPainter& PainterQuelm::SharpPainter()
{
    return WithAntiAliasing(mPainter, false);
}

QPainter& PainterQuelm::PathPainter()
{
    return WithAntiAliasing(mPainter, mAntiAliasing);
}

void PainterQuelm::Save()
{
    // The painter's hint cannot stand in for this value, as a sharp fill may just have switched it
    // off.
    mSavedAntiAliasing.push_back(mAntiAliasing);
    mPainter.save();
}

void PainterQuelm::Restore()
{
    // Needs an earlier `Save`, since the list of saved settings must not be empty; `StateSaver`
    // keeps the two paired.
    mPainter.restore();
    mAntiAliasing = mSavedAntiAliasing.back();
    mSavedAntiAliasing.pop_back();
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
    // Only noted here; `PathPainter` passes it on when something is next drawn with it.
    mAntiAliasing = on;
}

void PainterQuelm::ClipRect(RectT<float> const& rect)
{
    // Snapped like the fills, so a clip and a fill of the same rectangle end on the same pixels.
    // An empty rectangle leaves nothing to draw in.
    SharpPainter().setClipRect(rect.IsEmpty() ? QRectF() : PixelGrid(mPainter).Snap(rect), Qt::IntersectClip);
}

RectT<float> PainterQuelm::GetClipBounds() const
{
    // Without a clip, Qt reports an empty rectangle, and `NeedsPainting` would turn everything
    // down. The whole window is mapped back into current coordinates instead: 200 by 100 at scale
    // 2 gives 100 by 50.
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
    SharpPainter().fillRect(PixelGrid(mPainter).Snap(rect), ToQColor(color));
}

void PainterQuelm::FillRect(RectT<float> const& rect, LinearShader const& shader)
{
    if (rect.IsEmpty())
        return;
    SharpPainter().fillRect(PixelGrid(mPainter).Snap(rect), ToQBrush(shader));
}

void PainterQuelm::FillRoundedRect(RectT<float> const& rect, float radius, ColorRGBA const& color)
{
    if (rect.IsEmpty())
        return;

    PixelGrid const grid(mPainter);
    QRectF const snapped = grid.Snap(rect);
    // The snapped size is a whole number of pixels but for floating-point error, which `toSize`
    // rounds away.
    QSize const pixels = grid.Scaled(snapped.size()).toSize();
    // Small shapes are copied from a kept picture of exactly their pixel size, so nothing is
    // resampled. At scale 2, a 4 by 4 dot is 8 pixels wide and takes this way, while a 5 by 5 one
    // is filled as a path.
    if (mAntiAliasing && !pixels.isEmpty() && std::max(pixels.width(), pixels.height()) <= Dot::kMaxExtent)
        return SharpPainter().drawImage(snapped,
                                        GetPicture({pixels, grid.Scaled({1, 1}), radius, ToQColor(color).rgba()}));

    QPainterPath path;
    path.addRoundedRect(snapped, radius, radius);
    PathPainter().fillPath(path, ToQColor(color));
}

void PainterQuelm::FrameRoundedRect(RectT<float> const& rect, float radius, Pen const& pen)
{
    if (rect.IsEmpty())
        return;
    PixelGrid const grid(mPainter);
    QRectF const outer = grid.Snap(rect);
    double const width = grid.SnapLineWidth(pen.width);
    // The line is filled as a ring between two outlines, the inner one being a hole under the
    // even-odd rule. A stroke would straddle the edge, whereas this stays inside it. Taking the
    // line width off the radius keeps both arcs around the same centre.
    QRectF const inner = outer.adjusted(width, width, -width, -width);
    double const innerRadius = std::max(0.0, radius - width);

    QPainterPath ring;
    ring.addRoundedRect(outer, radius, radius);
    // When the lines meet in the middle there is no hole, and the frame is filled solid.
    if (inner.isValid())
        ring.addRoundedRect(inner, innerRadius, innerRadius);
    PathPainter().fillPath(ring, ToQColor(pen.color));
}

void PainterQuelm::FillPath(Path const& path, ColorRGBA const& color)
{
    PathPainter().fillPath(ToQPath(path), ToQColor(color));
}

void PainterQuelm::FillPath(Path const& path, LinearShader const& shader)
{
    PathPainter().fillPath(ToQPath(path), ToQBrush(shader));
}

void PainterQuelm::StrokePath(Path const& path, Pen const& pen)
{
    // Width and points are not snapped to pixels, so a mark keeps its exact proportions at any
    // scale.
    PathPainter().strokePath(ToQPath(path),
                             QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, pen.round ? Qt::RoundCap : Qt::FlatCap,
                                  pen.round ? Qt::RoundJoin : Qt::MiterJoin));
}

void PainterQuelm::DrawText(std::u16string_view text, RectT<float> const& rect, Font const& font,
                            ColorRGBA const& color, TextLayout const& layout)
{
    if (text.empty() || rect.IsEmpty())
        return;

    // A font of another kind makes the cast throw `std::bad_cast`; only those of `GetOSSupplier`
    // fit.
    auto const& qtFont = dynamic_cast<QtFont const&>(font);
    if (mPainter.font() != qtFont.GetQFont())
        mPainter.setFont(qtFont.GetQFont());
    mPainter.setPen(ToQColor(color));

    bool const right = layout.alignment == TextAlignment::kRight;
    bool const centre = layout.alignment == TextAlignment::kCenter;
    if (layout.multiLine)
    {
        int const alignment = right ? Qt::AlignRight : (centre ? Qt::AlignHCenter : Qt::AlignLeft);
        // With no vertical flag, Qt starts at the top. The truncation setting plays no part here.
        mPainter.drawText(ToQRect(rect), alignment | Qt::TextWordWrap, ToQString(text));
        return;
    }

    QtFont::Line const& line = qtFont.Fit(text, rect.width, layout.truncation);
    // The width left over decides the start: a line of 60 in a rectangle of 100 leaves 40, so it
    // moves by 40 when aligned right and by 20 when centred.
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

    // The target measures exactly the pixels that the bitmap is asked for, and starts on a pixel
    // boundary, so that it need not be resampled. An image that is no `QtImage` makes the cast
    // throw.
    SharpPainter().drawImage(QRectF(grid.Snap(ToQPoint(rect.Origin())), grid.FromPixels(pixels)),
                             dynamic_cast<QtImage const&>(image).GetBitmap(pixels, tint));
}

} // namespace quelm::qt
