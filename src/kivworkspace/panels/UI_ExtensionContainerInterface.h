#pragma once

#include <kivworkspace/Common.h>

#include <kivcore/utility/RefCountedObject.h>
#include <kivui/ui/UI_OSSubViewAdapter.h>
#include <quelm/Color.h>

namespace kivworkspace::sharedui {

/// A container that shows an extension's view next to a place on the screen. Its setters take effect at `Relayout`.
class KIVWORKSPACE_API UI_ExtensionContainerInterface : public virtual kivcore::utility::RefCountedInterface
{
public:
    /// The edge of the reference rectangle that the arrow touches, and so the side of it on which the container stands.
    enum class AnchorType : std::int32_t
    {
        kRightEdge = 0,
        kLeftEdge = 1,
        kTopEdge = 2,
        kBottomEdge = 3
    };

    struct CreationParams
    {
        CreationParams(bool showArrow, bool roundedCorners, AnchorType anchorType)
            : mShowArrow(showArrow), mRoundedCorners(roundedCorners), mAnchorType(anchorType)
        {}

        bool mShowArrow;
        bool mRoundedCorners;
        AnchorType mAnchorType;
    };

    virtual void SetGlobalReferenceRect(RectT<float> const& rect) = 0;
    /// The size of the content, without arrow and margins.
    virtual void SetSize(PointT<float> const& size) = 0;
    virtual PointT<float> GetGlobalAnchorPosition() const = 0;
    virtual void DisplayContainer(bool show) = 0;
    virtual intrusive_ptr<kivui::ui::UI_OSSubViewAdapter> GetOSViewAdapter() const = 0;
    virtual void ShowArrow(bool show) = 0;
    virtual void SetRoundedCorners(bool rounded) = 0;
    virtual void SetPrefAnchorType(AnchorType type) = 0;
    virtual void SetBackgroundColor(quelm::ColorRGBA const& color) = 0;
    virtual quelm::ColorRGBA GetArrowColor() const = 0;
    virtual void RemoveParent() {}
    virtual void SetPersistent(bool /*persistent*/) {}
    virtual void Relayout() = 0;
};

} // namespace kivworkspace::sharedui
