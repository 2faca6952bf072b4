#include <quelm/Supplier.h>

#include <quelm/qt/QtFont.h>
#include <quelm/qt/QtImage.h>

#include <QCoreApplication>
#include <QFontDatabase>

#include <tuple>

namespace quelm {

namespace {

std::map<std::tuple<float, FontStyle, std::u16string>, FontP, std::less<>> gFonts;

class QtSupplier final : public SupplierInterface
{
public:
    FontP NewFont(std::u16string const& family, FontStyle style, float size) const override
    {
        if (auto const found = gFonts.find(std::tie(size, style, family)); found != gFonts.end())
            return found->second;

        // Fonts must go before the application object takes the font engines with it.
        if (gFonts.empty())
            qAddPostRoutine([] { gFonts.clear(); });
        return gFonts[{size, style, family}] = std::make_shared<qt::QtFont>(family, style, size);
    }

    bool HasFont(std::u16string const& family) const override
    {
        return QFontDatabase::families().contains(qt::ToQString(family), Qt::CaseInsensitive);
    }

    ImageP NewImage(std::string_view bytes, ImageFileType type) const override
    {
        return qt::QtImage::Decode(bytes, type);
    }
};

} // namespace

SupplierInterface* GetOSSupplier()
{
    static QtSupplier supplier;
    return &supplier;
}

} // namespace quelm
