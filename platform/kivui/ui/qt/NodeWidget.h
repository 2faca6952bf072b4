#pragma once

#include <kivui/ui/UI_Node.h>

#include <QWidget>

class QHelpEvent;

namespace kivui::qt {

/// The surface that a window node and its light descendants are painted on. Pointer input reaches the nodes through
/// `InputFilter`; what arrives here was turned down by a widget inside.
class NodeWidget final : public QWidget
{
public:
    enum class Surface
    {
        kOpaque,
        /// Shows what lies behind it wherever the node does not paint.
        kClear
    };

    explicit NodeWidget(Surface surface);

    static bool IsPainting() { return sPainting; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool forward) override;

private:
    void Paint(ui::UI_Node const& node, QPaintEvent const& event, QPaintDevice& device) const;
    void TakePaintedShape(ui::UI_Node const& node);
    bool ShowToolTip(ui::UI_Node& node, QHelpEvent const& event);

    static inline bool sPainting = false;
    Surface mSurface;
};

} // namespace kivui::qt
