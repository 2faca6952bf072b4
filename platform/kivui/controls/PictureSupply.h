#pragma once

#include <kivui/controls/UI_ControlView.h>
#include <kivui/resources/ResourceManager.h>

namespace kivui::controls {

/// Asks for a control's picture, each time the control is drawn.
class UI_PictureSupplyMessage : public ui::Message
{
public:
    UI_PictureSupplyMessage(UI_ControlView const& control, ControlStateFlags state)
        : Message(control.AsNode()), mState(state)
    {}

    ControlStateFlags GetStateFlags() const { return mState; }

    /// Whether both the node manager and the control's skin set allow `SetIcon`.
    bool CanShowVectorIcons() const;

    /// A picture in its own colours; null for none.
    void SetImage(quelm::ImageP image);
    /// A vector icon, drawn in the text colour: with `followState`, in that of the control's state.
    /// Without a cache, the layer's own is used.
    void SetIcon(std::string const& name, utility::ResourceManager const& resources, bool followState = true,
                 utility::QuelmImageResourceCache const* cache = nullptr);

    quelm::ImageP const& GetImage() const { return mImage; }
    /// Draws what was supplied in the middle of the rectangle, shrunk if it does not fit.
    void Draw(quelm::Quelm* drawing, RectT<float> const& rect) const;

private:
    ControlStateFlags mState;
    quelm::ImageP mImage;
    std::optional<quelm::ColorRGBA> mTint;
};

using PictureSupplyFunction = boost::function<void(UI_PictureSupplyMessage*)>;

} // namespace kivui::controls
