#pragma once

#include <kivui/skins/core/SkinManager.h>
#include <kivui/themes/Theme.h>

namespace kivui::skins::core {

/// What a colour is for. The skin set decides which of the theme's colours plays each role.
enum class ColorRole
{
    /// The gaps between panel groups.
    kApplicationBackground,
    /// Panels and dialogs.
    kContentBackground,
    /// Edit fields, lists and trees.
    kFieldBackground,
    /// Menus and tool tips.
    kMenuBackground,
    kControl,
    kControlHot,
    kControlDown,
    /// The outline of controls and popups.
    kBorder,
    kDivider,
    /// A translucent wash for whatever is under the pointer.
    kHover,
    kSelection,
    kAccent,
    kText,
    kStrongText,
    kDimText,
    kDisabledText,
    kAccentText,
    kUnfocusedBand,
    kFocusBand
};

/// Stands in for a control type, to find the skin that holds what all controls of a set share.
class Utilities
{};

template <>
class SkinInterface<Utilities> : public SkinBase
{
public:
    virtual ui::ThemeColor GetColorID(ColorRole role) const = 0;
    /// Of buttons and fields.
    virtual float GetCornerRadius() const = 0;
    /// How the names of the set's bitmap icons begin.
    virtual std::string GetIconStylePrefix() const = 0;
    virtual bool SupportsSVG() const = 0;

    /// The band around a panel group without, and with, the keyboard focus.
    ui::ThemeColor GetUnfocusedBandColorID() const { return GetColorID(ColorRole::kUnfocusedBand); }
    ui::ThemeColor GetFocusBandColorID() const { return GetColorID(ColorRole::kFocusBand); }
};

/// In all of these, a null set means the default one.
namespace utilities {

/// The set's `Utilities` skin, or else that of "V4".
SkinInterface<Utilities> const& GetUtilitiesSkin(SkinSet const* set = nullptr);

ui::ThemeColor GetColorID(ColorRole role, SkinSet const* set = nullptr);
ui::ThemeColor GetApplicationBackgroundColorID(SkinSet const* set = nullptr);
ui::ThemeColor GetContentBackgroundColorID(SkinSet const* set = nullptr);
ui::ThemeColor GetDividerColorID(SkinSet const* set = nullptr);
ui::ThemeColor GetInteractiveControlColorID(SkinSet const* set = nullptr);
ui::ThemeColor GetDefaultTextColorID(SkinSet const* set = nullptr);
ui::ThemeColor GetDefaultTextDisabledColorID(SkinSet const* set = nullptr);

std::string GetIconStylePrefix(SkinSet const* set = nullptr);
bool GetSkinSetSupportsSVG(SkinSet const* set = nullptr);
bool GetIsLightTheme(ui::ThemeProvider const& theme);

/// The colour of a role in the application's theme and the default set.
quelm::ColorRGBA GetRoleColor(ColorRole role);

/// The colour of a role in a node's theme and skin set.
template <typename Node>
quelm::ColorRGBA GetRoleColor(Node const& node, ColorRole role)
{
    return node.GetTheme().GetColor(GetColorID(role, node.GetSkinSet()));
}

} // namespace utilities
} // namespace kivui::skins::core
