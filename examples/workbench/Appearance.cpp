/*
 * Supplies the workbench with icons and colors, taken from SVG resources and the skin's color
 * roles. Icons are drawn by an engine that asks for its tint at each paint, so no color is stored
 * in an icon. The resources and the image cache are created on first use and shared by all icons.
 */
#include "Appearance.h"

#include <kivui/ui/UI_NodeManager.h>
#include <quelm/qt/PainterQuelm.h>

#include <QIconEngine>
#include <QPainter>

namespace workbench {

namespace {

class VectorIcon final : public QIconEngine
{
public:
    VectorIcon(std::string const& name, bool tinted)
        : mImage(GetImageCache().GetImage(GetResources(), nullptr, name, quelm::ImageFileType::kSVG)), mTinted(tinted)
    {}

    void paint(QPainter* painter, QRect const& rect, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        std::optional<quelm::ColorRGBA> tint;
        // Selected icons get the strong text color; all other modes, disabled included, get the
        // dim one.
        if (mTinted)
            tint = kivui::skins::core::utilities::GetRoleColor(mode == QIcon::Selected ? ColorRole::kStrongText
                                                                                       : ColorRole::kDimText);
        // The painter belongs to the caller, so its state is put back after drawing.
        painter->save();
        quelm::qt::PainterQuelm(*painter).DrawImage(
            *mImage, kivcore::geom::ToFloatRect({rect.x(), rect.y(), rect.width(), rect.height()}), tint);
        painter->restore();
    }

    QPixmap pixmap(QSize const& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined contents, which would show through around the image.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new VectorIcon(*this); }

private:
    quelm::ImageP mImage;
    bool mTinted;
};

} // namespace

kivui::utility::ResourceManager const& GetResources()
{
    static kivui::utility::OS_ResourceManager const resources("workbench");
    return resources;
}

kivui::utility::QuelmImageResourceCache const& GetImageCache()
{
    static kivui::utility::QuelmImageResourceCache const cache;
    return cache;
}

QColor GetColor(ColorRole role)
{
    return quelm::qt::ToQColor(kivui::skins::core::utilities::GetRoleColor(role));
}

QIcon GetIcon(std::string const& name)
{
    // `QIcon` takes ownership of the engine.
    return QIcon(new VectorIcon(name, /*tinted=*/true));
}

QIcon GetApplicationIcon()
{
    return QIcon(new VectorIcon("Workbench", /*tinted=*/false));
}

} // namespace workbench
