#pragma once

#include <kivworkspace/panels/UI_ExtensionContainerInterface.h>

#include <kivui/ui/UI_OSSubViewAdapter.h>

namespace kivui::controls {
class UI_TouchPopupContainer;
}

namespace kivworkspace::sharedui {

/// A small popup with an arrow that points at a rectangle on the screen. The preferred anchor type chooses only the
/// axis: the popup stands to the right of the rectangle, or above it, and on the opposite side when the monitor has no
/// room there. Its window holds it until `RemoveParent`.
class KIVWORKSPACE_API UI_ExtensionHostPopup : public kivui::ui::UI_SubView, public UI_ExtensionContainerInterface
{
public:
    /// A persistent popup that is laid out but not yet shown. Without views it keeps a container for child windows.
    static intrusive_ptr<UI_ExtensionHostPopup> Create(RectT<float> const& globalReferenceRect,
                                                       PointT<float> const& contentSize, CreationParams const& params,
                                                       std::vector<intrusive_ptr<kivui::ui::UI_Node>> const& views);

    explicit UI_ExtensionHostPopup(CreationParams const& params);
    ~UI_ExtensionHostPopup() override;

    void SetGlobalReferenceRect(RectT<float> const& rect) override { mReferenceRect = rect; }
    void SetSize(PointT<float> const& size) override;
    PointT<float> GetGlobalAnchorPosition() const override { return mAnchor; }
    void DisplayContainer(bool show) override;
    intrusive_ptr<kivui::ui::UI_OSSubViewAdapter> GetOSViewAdapter() const override { return mAdapter; }
    void ShowArrow(bool show) override { mShowArrow = show; }
    void SetRoundedCorners(bool rounded) override { mRoundedCorners = rounded; }
    void SetPrefAnchorType(AnchorType type) override { mAnchorType = type; }
    void SetBackgroundColor(quelm::ColorRGBA const& color) override { mBackgroundColor = color; }
    quelm::ColorRGBA GetArrowColor() const override { return mBackgroundColor; }
    void RemoveParent() override;
    void SetPersistent(bool persistent) override;
    void Relayout() override;

    /// After `Relayout`, the side that was chosen.
    AnchorType GetAnchorType() const { return mAnchorType; }

    /// Drops the container for child windows.
    virtual void RemoveView();

    void UI_Draw(quelm::Quelm* drawing) const override;

protected:
    virtual void DrawArrow(quelm::Quelm* drawing) const;
    virtual void DrawRoundedView(quelm::Quelm* drawing) const;

private:
    void Init();
    void SetParent();
    void ComputeArrowPosition();
    void UpdateRects();
    void SetContentRect(RectT<float> const& rect);
    /// From the arrow's tip to the middle of its base; zero without an arrow.
    PointT<float> GetArrowShaft() const;
    /// The view without the strip that the arrow takes.
    RectT<float> GetBodyRect() const;

    intrusive_ptr<kivui::ui::UI_OSSubViewAdapter> mAdapter;
    intrusive_ptr<kivui::ui::OS_ViewContainer> mNativeContainer;
    intrusive_ptr<kivui::controls::UI_TouchPopupContainer> mWindow;
    RectT<float> mReferenceRect;
    PointT<float> mAnchor;
    bool mShowArrow;
    bool mRoundedCorners;
    AnchorType mAnchorType;
    quelm::ColorRGBA mBackgroundColor{0.196f, 0.451f, 0.922f};
};

} // namespace kivworkspace::sharedui
