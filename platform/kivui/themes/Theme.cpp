/*
 * Keeps the application's theme and two fixed ones, dark and light, as function statics that are
 * made on first use. The free functions ask the application's theme, while a `ThemeOwner` asks its
 * own, then climbs through its parents and ends at the application's. Changing a theme tells
 * nobody: listeners run only through `NotifyThemeChanged`.
 */
#include <kivui/themes/Theme.h>

#include <kivui/themes/BuiltInColors.h>
#include <kivui/themes/KeyframeThemeEditor.h>

namespace kivui::ui {

namespace {

struct FontDefinition
{
    quelm::FontStyle style;
    float size;
};

constexpr char16_t const* kDefaultFontName = u"Inter";

FontDefinition GetDefinition(FontID id)
{
    return {id == FontID::kHeading ? quelm::FontStyle::kBold : quelm::FontStyle::kPlain,
            id == FontID::kSmall ? 11.0f : 12.0f};
}

KeyframeThemeEditor& GetApplicationTheme()
{
    static KeyframeThemeEditor theme;
    return theme;
}

kivcore::utility::SlotList<void()>& GetListeners()
{
    static kivcore::utility::SlotList<void()> listeners(/*clearOnDestruction=*/false);
    return listeners;
}

} // namespace

Theme::Theme()
{
    mFontNames.fill(kDefaultFontName);
}

Theme& Theme::Get()
{
    return GetApplicationTheme();
}

Theme const& Theme::GetNamed(std::string const& name)
{
    static KeyframeThemeEditor const dark(kDarkBrightness);
    static KeyframeThemeEditor const light(kLightBrightness);
    if (name == kDarkName)
        return dark;
    return name == kLightName ? light : GetApplicationTheme();
}

void Theme::Terminate()
{
    KeyframeThemeEditor const builtIn;
    // The comparison takes in brightness, fonts, tracks and colours, so listeners are spared when
    // nothing had changed.
    if (GetApplicationTheme() == builtIn)
        return;

    // Assigned in place, so references from `Get` and pointers held by a `ThemeOwner` stay good.
    GetApplicationTheme() = builtIn;
    NotifyThemeChanged();
}

void Theme::NotifyThemeChanged()
{
    GetListeners().Call();
}

void Theme::SetBrightness(float brightness)
{
    // `std::clamp` would let NaN through, hence the separate test.
    mBrightness = std::isnan(brightness) ? kDarkBrightness : std::clamp(brightness, kDarkBrightness, kLightBrightness);
    Update();
}

bool Theme::IsLight() const
{
    return mBrightness >= kFirstLightBrightness;
}

std::u16string const& Theme::GetFontName(FontID id) const
{
    return mFontNames.at(static_cast<std::size_t>(id));
}

void Theme::SetFontName(FontID id, std::u16string const& name)
{
    mFontNames.at(static_cast<std::size_t>(id)) = name;
}

float Theme::GetFontSize(FontID id) const
{
    return GetDefinition(id).size;
}

quelm::FontP Theme::GetFont(FontID id) const
{
    return quelm::GetOSSupplier()->NewFont(GetFontName(id), GetDefinition(id).style, GetFontSize(id));
}

void ThemeOwner::SetThemeName(std::string const& name)
{
    // The pointer may be kept because `GetNamed` returns only statics. An unknown name pins the
    // owner to the application's theme, whereas an empty one lets it follow its parent.
    mTheme = name.empty() ? nullptr : &Theme::GetNamed(name);
}

Theme const& ThemeOwner::GetTheme() const
{
    if (mTheme)
        return *mTheme;
    ThemeOwner const* const parent = GetParentThemeOwner();
    return parent ? parent->GetTheme() : Theme::Get();
}

void InstallThemeChangedFunction(kivcore::utility::SharedFunction<void()> const& function)
{
    GetListeners().Insert(function);
}

quelm::ColorRGBA GetColor(ThemeColor id)
{
    return Theme::Get().GetColor(id);
}

std::u16string const& GetFontName(FontID id)
{
    return Theme::Get().GetFontName(id);
}

float GetFontSize(FontID id)
{
    return Theme::Get().GetFontSize(id);
}

IconType GetIconType()
{
    return Theme::Get().IsLight() ? IconType::kForLightTheme : IconType::kForDarkTheme;
}

} // namespace kivui::ui
