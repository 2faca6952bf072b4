#pragma once

#include <kivui/themes/ThemeColor.h>

#include <kivcore/utility/SlotList.h>
#include <quelm/Supplier.h>

#include <array>
#include <string>

namespace kivui::ui {

enum class FontID
{
    kControl,
    kHeading,
    kSmall
};

/// Colours and fonts. One brightness value takes the colours from dark to light.
/// Changes show once `NotifyThemeChanged` has been called.
class Theme
{
public:
    static constexpr float kDarkBrightness = 0;
    static constexpr float kLightBrightness = 1;

    /// Names for `ThemeOwner::SetThemeName`: the built-in colours at a fixed brightness.
    static constexpr char const* kDarkName = "Dark";
    static constexpr char const* kLightName = "Light";

    /// The application's theme, a `KeyframeThemeEditor`. It stays at one address.
    static Theme& Get();
    /// The theme of that name, or else the application's.
    static Theme const& GetNamed(std::string const& name);
    /// Forgets every change that was made to the application's theme.
    static void Terminate();
    /// Calls the functions of `InstallThemeChangedFunction`.
    static void NotifyThemeChanged();

    virtual ~Theme() = default;
    bool operator==(Theme const&) const = default;

    /// Transparent for an id that the theme does not know.
    virtual quelm::ColorRGBA GetColor(ThemeColor id) const = 0;
    /// Works the colours out anew, after their definitions have changed.
    virtual void Update() = 0;

    float GetBrightness() const { return mBrightness; }
    /// Clamps the value to the range from dark to light, and updates the colours.
    void SetBrightness(float brightness);
    /// Whether text is dark on a light background.
    bool IsLight() const;

    std::u16string const& GetFontName(FontID id) const;
    void SetFontName(FontID id, std::u16string const& name);
    /// In pixels.
    float GetFontSize(FontID id) const;
    quelm::FontP GetFont(FontID id = FontID::kControl) const;

protected:
    Theme();

private:
    float mBrightness = kDarkBrightness;
    std::array<std::u16string, 3> mFontNames;
};

/// Whatever knows the theme to draw with. Every node is one.
class ThemeProvider
{
public:
    virtual Theme const& GetTheme() const = 0;

    quelm::ColorRGBA GetColor(ThemeColor id) const { return GetTheme().GetColor(id); }

protected:
    virtual ~ThemeProvider() = default;
};

/// Has a theme of its own, or else its parent's, or else the application's.
class ThemeOwner : public ThemeProvider
{
public:
    /// The empty name means the parent's theme.
    virtual void SetThemeName(std::string const& name);
    Theme const& GetTheme() const override;

protected:
    virtual ThemeOwner const* GetParentThemeOwner() const { return nullptr; }

private:
    Theme const* mTheme = nullptr;
};

/// The function is called after every change of the theme or of the default skin set, until its owner empties it.
void InstallThemeChangedFunction(kivcore::utility::SharedFunction<void()> const& function);

/// These answer for the application's theme.
quelm::ColorRGBA GetColor(ThemeColor id);
std::u16string const& GetFontName(FontID id);
float GetFontSize(FontID id);

/// Which background bitmap icons must suit.
enum class IconType
{
    kForLightTheme = 1,
    kForDarkTheme = 2
};
IconType GetIconType();

} // namespace kivui::ui
