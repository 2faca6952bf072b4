#pragma once

#include <kivui/skins/core/ControlState.h>
#include <kivui/skins/core/Utilities.h>

#include <quelm/Quelm.h>

namespace kivui::controls {

class UI_TabItem;
class UI_TabWell;
class UI_TabWellOverflowPopup;

/// How a well shows its tabs.
enum class TabWellForm
{
    kTabs,
    /// One tab as wide as the well: the header of a section.
    kSingleWideTab,
    /// A thin strip with a grip in place of the only tab.
    kTabless,
    kTablessVertical
};

/// What a skin needs to draw a well or a part of it. The state is "down" for the front tab, and "focused" while the
/// node that holds the well has the keyboard focus.
struct TabDrawParameters
{
    quelm::Quelm* quelm;
    ui::ThemeProvider const& theme;
    skins::core::SkinSet const* skinSet;
    quelm::RectT<float> rect;
    skins::core::ControlStateFlags state;
    TabWellForm form;

    quelm::ColorRGBA GetColor(skins::core::ColorRole role) const
    {
        return theme.GetColor(skins::core::utilities::GetColorID(role, skinSet));
    }
};

/// An icon of this layer's resources, and the colour to draw it in.
struct IconData
{
    std::string name;
    quelm::ColorRGBA tint;
};

} // namespace kivui::controls

namespace kivui::skins::core {

/// Sizes are in unscaled units.
template <>
class SkinInterface<controls::UI_TabWell> : public SkinBase
{
public:
    virtual int GetTabWellHeight() const = 0;
    virtual int GetTablessHeight() const = 0;
    virtual void DrawBackground(controls::TabDrawParameters const& parameters) const = 0;
    /// The room before the first tab.
    virtual float GetMargin() const = 0;
    virtual float GetTabSpacing() const = 0;
    virtual float GetOverflowWidth() const = 0;
    /// The room after the last tab that is kept free for the grip.
    virtual float GetFrameDragMinWidth() const = 0;
    virtual void DrawGrip(controls::TabDrawParameters const& parameters) const = 0;
};

template <>
class SkinInterface<controls::UI_TabItem> : public SkinBase
{
public:
    /// The tab's shape. The tab draws its text and marks on top.
    virtual void DrawTab(controls::TabDrawParameters const& parameters) const = 0;
    /// The room before the tab's text.
    virtual float GetPadding() const = 0;
    virtual bool ShowMultiPaneControl() const = 0;
    virtual std::string GetTabMenuImageName(ui::ThemeProvider const& theme) const = 0;
    /// `state` is the tab's.
    virtual controls::IconData GetTabMenuImageData(ui::ThemeProvider const& theme, ControlStateFlags state) const = 0;
    virtual quelm::ColorRGBA GetTextColor(ui::ThemeProvider const& theme, ControlStateFlags state) const = 0;
};

template <>
class SkinInterface<controls::UI_TabWellOverflowPopup> : public SkinBase
{
public:
    virtual std::string GetOverflowImageName() const = 0;
    /// The skin set of the popup's button; empty for the well's own.
    virtual std::string GetButtonSkinSetName() const = 0;
};

} // namespace kivui::skins::core
