#include <quelm/qt/QtImage.h>

#include <quelm/qt/PainterQuelm.h>

#include <QPainter>
#include <QSvgRenderer>

namespace quelm::qt {

namespace {

constexpr std::size_t kMaxRenditions = 8;

} // namespace

std::shared_ptr<QtImage const> QtImage::Decode(std::string_view bytes, ImageFileType type)
{
    QByteArray const data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (type == ImageFileType::kSVG)
    {
        auto vector = std::make_unique<QSvgRenderer>(data);
        return vector->isValid() ? std::make_shared<QtImage>(std::move(vector)) : nullptr;
    }

    QImage bitmap = QImage::fromData(data, "PNG");
    return bitmap.isNull() ? nullptr : std::make_shared<QtImage>(std::move(bitmap));
}

QtImage::QtImage(QImage bitmap) : mBitmap(std::move(bitmap)) {}

QtImage::QtImage(std::unique_ptr<QSvgRenderer> vector) : mVector(std::move(vector)) {}

QtImage::~QtImage() = default;

PointT<float> QtImage::GetSize() const
{
    QSize const size = mVector ? mVector->defaultSize() : mBitmap.size();
    return kivcore::geom::ToFloatPoint({size.width(), size.height()});
}

QImage QtImage::GetBitmap(QSize const& pixels, std::optional<ColorRGBA> const& tint) const
{
    for (Rendition const& rendition : mRenditions)
    {
        if (rendition.bitmap.size() == pixels && rendition.tint == tint)
            return rendition.bitmap;
    }

    if (mRenditions.size() >= kMaxRenditions)
        mRenditions.erase(mRenditions.begin());
    mRenditions.push_back({Render(pixels, tint), tint});
    return mRenditions.back().bitmap;
}

QImage QtImage::Render(QSize const& pixels, std::optional<ColorRGBA> const& tint) const
{
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);

    QPainter painter(&result);
    if (mVector)
        mVector->render(&painter);
    else
        painter.drawImage(0, 0, mBitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    if (tint)
    {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(result.rect(), ToQColor(*tint));
    }
    painter.end();
    return result;
}

} // namespace quelm::qt
