/*
 * Converts a widget's pixels to a node's units, and runs a node's drawing code on the widget's
 * painter. One scale links the two: rectangles are divided by it, drawing is multiplied by it.
 */
#include <kivui/controls/widgets/qt/NodePainting.h>

#include <kivui/ui/UI_NodeManager.h>

#include <kivcore/utility/ScopeExit.h>
#include <quelm/qt/PainterQuelm.h>

#include <QPainter>

namespace kivui::qt {

float GetPixelsPerUnit(ui::UI_Node const& node)
{
    return node.UI_GetSelfToRootMatrix().scale.x;
}

RectT<float> ToNodeRect(ui::UI_Node const& node, QRect const& rect)
{
    // At a scale of 2, the pixels (10, 20, 100, 40) become the units (5, 10, 50, 20).
    float const scale = GetPixelsPerUnit(node);
    auto const toUnits = [scale](int pixels) { return static_cast<float>(pixels) / scale; };
    return {toUnits(rect.x()), toUnits(rect.y()), toUnits(rect.width()), toUnits(rect.height())};
}

void PaintInNodeUnits(QPainter& painter, ui::UI_Node const& node, std::function<void(quelm::Quelm&)> const& draw)
{
    painter.save();
    // Declared before `drawing`, so the painter is restored only after `drawing` is gone.
    kivcore::utility::ScopeExit const restore([&] { painter.restore(); });

    quelm::qt::PainterQuelm drawing(painter, node.UI_GetDrawSupplier());
    float const scale = GetPixelsPerUnit(node);
    drawing.Scale(scale, scale);
    ui::CallReportingErrors([&] { draw(drawing); });
}

void DrawChild(quelm::Quelm& drawing, ui::UI_Node const& child)
{
    RectT<float> const rect = child.UI_GetLocalRectF(/*inParent=*/true);
    if (!child.UI_IsShown() || !drawing.NeedsPainting(rect))
        return;

    // The clip comes before the translation because `rect` is in the parent's coordinates.
    quelm::Quelm::StateSaver const saver(drawing);
    drawing.ClipRect(rect);
    drawing.Translate(rect.Origin());
    child.UI_Draw(&drawing);
}

} // namespace kivui::qt
