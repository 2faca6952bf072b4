#pragma once

#include <kivui/ui/UI_Node.h>

namespace kivui::controls {

/// A strip of tiles for fingers: its shown children side by side, each at its own size. An empty strip takes no room.
class UI_TileList : public ui::UI_SubView
{
public:
    /// Lines the tiles up, and sizes the strip to them.
    void RelayoutTileGroups();

    float GetWidth() const { return UI_GetLocalRectF().width; }
    float GetHeight() const { return UI_GetLocalRectF().height; }

protected:
    void ChildAdded(UI_Node& /*child*/) override { RelayoutTileGroups(); }
    void ChildRemoved(UI_Node& /*child*/) override { RelayoutTileGroups(); }
};

} // namespace kivui::controls
