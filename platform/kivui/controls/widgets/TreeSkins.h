#pragma once

#include <kivui/skins/core/SkinBase.h>
#include <kivui/themes/Theme.h>

#include <quelm/Quelm.h>

namespace kivui::controls {

class UI_MultiColumnTree;

/// Stands in for the part of a tree's row that opens and closes it, its spinner, to find its skin.
class UI_DisclosureTriangleButton
{};

} // namespace kivui::controls

namespace kivui::skins::core {

template <>
class SkinInterface<controls::UI_MultiColumnTree> : public SkinBase
{
public:
    /// Where a click opens or closes a row. `branch` is the room before the row's first cell.
    virtual quelm::RectT<float> GetSpinnerPlacement(quelm::RectT<float> const& /*row*/,
                                                    quelm::RectT<float> const& branch) const
    {
        return branch;
    }

    virtual ui::ThemeColor GetGridLineColorID() const = 0;
    /// The line around the tree; `kNone` for a tree that fills a panel.
    virtual ui::ThemeColor GetOutlineColorID() const { return ui::ThemeColor::kNone; }
    virtual quelm::ColorRGBA GetBackgroundColor(ui::ThemeProvider const& theme) const = 0;
};

template <>
class SkinInterface<controls::UI_DisclosureTriangleButton> : public SkinBase
{
public:
    /// The room that the arrow takes, open or closed.
    virtual quelm::PointT<float> GetDefaultSize() const = 0;
    /// Where that room lies in the spinner.
    virtual quelm::RectT<float> GetArrowPosition(quelm::RectT<float> const& bounds) const = 0;
    virtual void DrawArrow(quelm::Quelm* drawing, quelm::RectT<float> const& position, bool open,
                           quelm::ColorRGBA const& color) const = 0;
};

} // namespace kivui::skins::core
