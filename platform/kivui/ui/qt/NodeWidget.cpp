#include <kivui/ui/qt/NodeWidget.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/internal/PointerDispatcher.h>
#include <kivui/ui/qt/Conversions.h>
#include <kivui/ui/qt/WidgetPeer.h>
#include <quelm/qt/PainterQuelm.h>

#include <QBitmap>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

namespace kivui::qt {

using namespace ui;

namespace {

intrusive_ptr<UI_Node> NodeOf(QWidget const* widget)
{
    WidgetPeer const* const peer = WidgetPeer::Of(widget);
    return HoldNode(peer ? peer->GetNode() : nullptr);
}

bool HasSegmentIn(UI_Node const& node, QRegion const& region)
{
    std::vector<RectT<int>> segments;
    node.UI_GetDrawSegments(segments);
    return segments.empty() || std::ranges::any_of(segments, [&](RectT<int> const& segment) {
               return region.intersects(ToQRect(segment));
           });
}

} // namespace

NodeWidget::NodeWidget(Surface surface) : mSurface(surface)
{
    setAttribute(surface == Surface::kOpaque ? Qt::WA_OpaquePaintEvent : Qt::WA_TranslucentBackground);
    setMouseTracking(true);
}

bool NodeWidget::event(QEvent* event)
{
    auto const offer = [&](auto const& handle) {
        bool handled = false;
        if (auto const node = NodeOf(this))
            CallReportingErrors([&] { handled = handle(*node); });
        event->setAccepted(handled);
        return handled;
    };
    auto const offerUnclaimed = [&](MouseEvent const& mouseEvent) {
        return offer([&](UI_Node& node) {
            PointerDispatcher::Get().HandleUnclaimedMouse(mouseEvent, node);
            return true;
        });
    };

    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        return offerUnclaimed(FromQt(*static_cast<QMouseEvent*>(event), /*clickCount=*/1));
    case QEvent::MouseButtonDblClick:
        return offerUnclaimed(FromQt(*static_cast<QMouseEvent*>(event), /*clickCount=*/2));
    case QEvent::Wheel:
        return offerUnclaimed(FromQt(*static_cast<QWheelEvent*>(event)));
    case QEvent::ToolTip:
        return offer([&](UI_Node& node) { return ShowToolTip(node, *static_cast<QHelpEvent*>(event)); });
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (offer([&](UI_Node& node) {
                return PointerDispatcher::HandleKey(FromQt(*static_cast<QKeyEvent*>(event)), node);
            }))
            return true;
        event->accept();
        return QWidget::event(event);
    default:
        return QWidget::event(event);
    }
}

void NodeWidget::paintEvent(QPaintEvent* event)
{
    kivcore::utility::ScopedValue const painting(sPainting, true);
    if (auto const node = NodeOf(this))
    {
        CallReportingErrors([&] {
            Paint(*node, *event, *this);
            if (mSurface == Surface::kClear && isWindow())
                TakePaintedShape(*node);
        });
    }
}

/// Without a compositor the clear parts of a window would be black.
void NodeWidget::TakePaintedShape(UI_Node const& node)
{
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    Paint(node, QPaintEvent(rect()), picture);

    QRegion const clear(QBitmap::fromImage(picture.createMaskFromColor(qRgba(0, 0, 0, 0), Qt::MaskOutColor)));
    QRegion const shape = (QRegion(rect()) - clear) + childrenRegion();
    if (shape != mask())
        QMetaObject::invokeMethod(
            this, [this, shape] { setMask(shape); }, Qt::QueuedConnection);
}

void NodeWidget::resizeEvent(QResizeEvent*)
{
    if (mSurface == Surface::kClear && isWindow())
        clearMask();
}

void NodeWidget::Paint(UI_Node const& node, QPaintEvent const& event, QPaintDevice& device) const
{
    QPainter painter(&device);
    if (mSurface == Surface::kOpaque)
    {
        ThemeColor const background = skins::core::utilities::GetContentBackgroundColorID(node.GetSkinSet());
        painter.fillRect(event.rect(), quelm::qt::ToQColor(node.GetColor(background)));
    }
    if (!HasSegmentIn(node, event.region()))
        return;

    quelm::qt::PainterQuelm drawing(painter, node.UI_GetDrawSupplier());
    drawing.ClipRect(ToFloatRect(FromQRect(event.rect())));
    if (PointT<float> const scale = node.UI_GetSelfToRootMatrix().scale; scale != ScaleMatrixT<float>().scale)
        drawing.Scale(scale.x, scale.y);

    if (node.UI_SupportsQuelm())
        node.UI_Draw(&drawing);
    else
        node.UI_Node::UI_Draw(&drawing);
}

bool NodeWidget::ShowToolTip(UI_Node& node, QHelpEvent const& event)
{
    PointT<float> const point = ToFloatPoint(PointT<int>(event.globalPos().x(), event.globalPos().y()));
    UI_Node const* owner = node.UI_FindNodeAt(node.UI_GlobalToLocalF(point));
    while (owner && owner->UI_GetToolTip().empty())
        owner = owner->UI_GetParentNode();
    if (!owner)
        return false;

    QString const text = QString::fromStdU16String(owner->UI_GetToolTip());
    int const width = owner->UI_GetToolTipWidth();
    bool const wraps = width > 0 && QFontMetrics(QToolTip::font()).horizontalAdvance(text) > width;
    QString const html = wraps
                             ? QStringLiteral("<table width=%1><tr><td>%2</table>").arg(width).arg(text.toHtmlEscaped())
                             : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
    RectT<int> const area = owner->UI_GetGlobalRect() - node.UI_GetGlobalRect().Origin();
    QToolTip::showText(event.globalPos(), html, this, ToQRect(area));
    return true;
}

bool NodeWidget::focusNextPrevChild(bool forward)
{
    auto const node = NodeOf(this);
    if (!node || node->AllowFocusToAdvanceFromChildren())
        return QWidget::focusNextPrevChild(forward);

    QWidget* const from = window()->focusWidget() ? window()->focusWidget() : this;
    if (QWidget* const next = NextTabStop(*from, *this, forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace kivui::qt
