#include <kivworkspace/panels/UI_ExtensionHostPopup.h>

#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivui/controls/UI_TouchPopupContainer.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/DrawUtils.h>
#include <kivui/utility/MonitorInfo.h>

namespace kivworkspace::sharedui {

namespace {

using kivcore::utility::MakeRef;
using AnchorType = UI_ExtensionContainerInterface::AnchorType;

/// From tip to base; the base is twice as wide.
constexpr float kArrowDepth = 8;
constexpr float kCornerRadius = 4;
constexpr float kFrameMargin = 4;

struct Placement
{
    AnchorType side;
    PointT<float> anchor;
    RectT<float> rect;
};

/// Where a span begins that is centred on a position, or else lies just inside the monitor.
float CenterSpan(float center, float length, float monitorStart, float monitorEnd)
{
    float const start = center - length / 2;
    if (start <= monitorStart)
        return monitorStart + 1;
    return start + length < monitorEnd ? start : monitorEnd - length - 1;
}

Placement PlaceAtSide(AnchorType side, RectT<float> const& reference, PointT<float> const& size,
                      RectT<float> const& monitor)
{
    PointT<float> const center = reference.Center();
    float const x = CenterSpan(center.x, size.x, monitor.x, monitor.Right());
    float const y = CenterSpan(center.y, size.y, monitor.y, monitor.Bottom());
    switch (side)
    {
    case AnchorType::kRightEdge:
        return {side, {reference.Right(), center.y}, {{reference.Right(), y}, size}};
    case AnchorType::kLeftEdge:
        return {side, {reference.x, center.y}, {{reference.x - size.x, y}, size}};
    case AnchorType::kTopEdge:
        return {side, {center.x, reference.y}, {{x, reference.y - size.y}, size}};
    case AnchorType::kBottomEdge:
        return {side, {center.x, reference.Bottom()}, {{x, reference.Bottom()}, size}};
    }
    return {side, center, {{}, size}};
}

Placement Place(AnchorType preferred, RectT<float> const& reference, PointT<float> const& size)
{
    RectT<float> const monitor =
        ToFloatRect(kivui::utility::OS_MonitorInfo().GetMonitorRectFromPoint(ToIntPoint(reference.Center())));

    for (auto const& [first, second] : {std::pair(AnchorType::kRightEdge, AnchorType::kLeftEdge),
                                        std::pair(AnchorType::kTopEdge, AnchorType::kBottomEdge)})
    {
        if (preferred != first && preferred != second)
            continue;
        Placement const placement = PlaceAtSide(first, reference, size, monitor);
        return monitor.Contains(placement.rect) ? placement : PlaceAtSide(second, reference, size, monitor);
    }
    return PlaceAtSide(preferred, reference, size, monitor);
}

} // namespace

intrusive_ptr<UI_ExtensionHostPopup>
UI_ExtensionHostPopup::Create(RectT<float> const& globalReferenceRect, PointT<float> const& contentSize,
                              CreationParams const& params, std::vector<intrusive_ptr<kivui::ui::UI_Node>> const& views)
{
    auto popup = MakeRef<UI_ExtensionHostPopup>(params);
    popup->SetPersistent(true);
    popup->SetGlobalReferenceRect(globalReferenceRect);
    popup->SetSize(contentSize);
    if (!views.empty())
        popup->RemoveView();
    for (auto const& view : views)
        popup->mAdapter->ChildPushBack(view);
    popup->Relayout();
    return popup;
}

UI_ExtensionHostPopup::UI_ExtensionHostPopup(CreationParams const& params)
    : mShowArrow(params.mShowArrow), mRoundedCorners(params.mRoundedCorners), mAnchorType(params.mAnchorType)
{
    ConstructionGuard const guard(*this);
    Init();
}

UI_ExtensionHostPopup::~UI_ExtensionHostPopup() = default;

void UI_ExtensionHostPopup::Init()
{
    mAdapter = MakeRef<kivui::ui::UI_OSSubViewAdapter>();
    mNativeContainer = MakeRef<kivui::ui::OS_ViewContainer>(/*clipsChildWindows=*/false);
    mAdapter->GetOSViewContainer()->ChildPushBack(mNativeContainer);
    ChildPushBack(mAdapter);
    SetParent();
}

void UI_ExtensionHostPopup::SetParent()
{
    mWindow = MakeRef<kivui::controls::UI_TouchPopupContainer>(
        kivui::ui::UI_NodeManager::Get().GetDefaultDrawSupplier(), workspace::WorkspaceUtils::FindMainTopLevelWindow(),
        /*persistent=*/false);
    mWindow->GetContainer()->ChildPushBack(this);
}

void UI_ExtensionHostPopup::RemoveParent()
{
    intrusive_ptr const window = mWindow;
    window->GetContainer()->ChildRequestRemove(this);
}

void UI_ExtensionHostPopup::RemoveView()
{
    mAdapter->GetOSViewContainer()->ChildRemove(mNativeContainer.get());
    mNativeContainer.reset();
}

void UI_ExtensionHostPopup::SetPersistent(bool persistent)
{
    mWindow->SetPersistent(persistent);
}

void UI_ExtensionHostPopup::DisplayContainer(bool show)
{
    if (mNativeContainer)
        mNativeContainer->UI_Show(show);
    mAdapter->UI_Show(show);
    UI_Show(show);
    mWindow->UI_Show(show);
    if (!mWindow->IsPersistent())
        mWindow->UI_Activate();
}

void UI_ExtensionHostPopup::SetSize(PointT<float> const& size)
{
    SetContentRect({{}, size});

    PointT<float> const shaft = GetArrowShaft();
    float const margins = mRoundedCorners ? 2 * kFrameMargin : 0;
    UI_SetLocalRectF({0, 0, size.x + std::abs(shaft.x) + margins, size.y + std::abs(shaft.y) + margins});
}

void UI_ExtensionHostPopup::Relayout()
{
    ComputeArrowPosition();
    UpdateRects();
    UI_Invalidate();
}

void UI_ExtensionHostPopup::ComputeArrowPosition()
{
    RectT<float> scaled = UI_GetLocalRectF();
    UI_GetMatrix().TransformRect(scaled);
    if (!mShowArrow)
        return mWindow->SetContentSize({mReferenceRect.Center(), scaled.Size()});

    Placement const placement = Place(mAnchorType, mReferenceRect, scaled.Size());
    mAnchorType = placement.side;
    mAnchor = placement.anchor;
    mWindow->SetContentSize(placement.rect);
}

void UI_ExtensionHostPopup::UpdateRects()
{
    float const margin = mRoundedCorners ? kFrameMargin : 0;
    SetContentRect({GetBodyRect().Origin() + PointT<float>(margin, margin), mAdapter->UI_GetLocalRectF().Size()});
}

void UI_ExtensionHostPopup::SetContentRect(RectT<float> const& rect)
{
    mAdapter->UI_SetLocalRectF(rect);
    if (mNativeContainer)
        mNativeContainer->UI_SetLocalRectF(mAdapter->UI_GetLocalRectF());
}

PointT<float> UI_ExtensionHostPopup::GetArrowShaft() const
{
    if (!mShowArrow)
        return {};

    switch (mAnchorType)
    {
    case AnchorType::kRightEdge:
        return {kArrowDepth, 0};
    case AnchorType::kLeftEdge:
        return {-kArrowDepth, 0};
    case AnchorType::kTopEdge:
        return {0, -kArrowDepth};
    case AnchorType::kBottomEdge:
        return {0, kArrowDepth};
    }
    return {};
}

RectT<float> UI_ExtensionHostPopup::GetBodyRect() const
{
    return UI_GetLocalRectF() & (UI_GetLocalRectF() + GetArrowShaft());
}

void UI_ExtensionHostPopup::UI_Draw(quelm::Quelm* drawing) const
{
    if (mShowArrow)
        DrawArrow(drawing);
    if (mRoundedCorners)
        DrawRoundedView(drawing);
    UI_SubView::UI_Draw(drawing);
}

void UI_ExtensionHostPopup::DrawArrow(quelm::Quelm* drawing) const
{
    PointT<float> const tip = UI_GlobalToLocalF(mAnchor);
    PointT<float> const shaft = GetArrowShaft();
    PointT<float> const halfBase(shaft.y, shaft.x);

    // The window lies on whole pixels and the anchor may not: a longer arrow leaves no gap at the body.
    constexpr float kOverlap = 1.125f;
    auto const corner = [&](PointT<float> const& offset) {
        return tip + PointT<float>(offset.x * kOverlap, offset.y * kOverlap);
    };
    drawing->FillPath(quelm::Path().AddPolygon({tip, corner(shaft - halfBase), corner(shaft + halfBase)}),
                      GetArrowColor());
}

void UI_ExtensionHostPopup::DrawRoundedView(quelm::Quelm* drawing) const
{
    drawing->FillPath(kivui::utils::FormRoundedRect(GetBodyRect(), kCornerRadius), mBackgroundColor);
}

} // namespace kivworkspace::sharedui
