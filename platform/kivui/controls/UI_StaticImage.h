#pragma once

#include <kivui/controls/PictureSupply.h>

namespace kivui::controls {

/// A picture that takes no input.
class UI_StaticImage : public UI_ControlView
{
public:
    explicit UI_StaticImage(PictureSupplyFunction function) : mSupply(std::move(function)) {}

    /// Puts the picture at the top of the rectangle, and not halfway down.
    void SetTopAligned(bool topAligned) { mTopAligned = topAligned; }

    void UI_Draw(quelm::Quelm* drawing) const override;

private:
    PictureSupplyFunction mSupply;
    bool mTopAligned = false;
};

} // namespace kivui::controls
