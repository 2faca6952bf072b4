/*
 * Keeps a node's listeners, timers and tool tip together in one struct, whose two slot lists are
 * built with clearing on destruction switched off.
 */
#pragma once

#include <kivui/ui/Scheduler.h>
#include <kivui/ui/UI_Node.h>

#include <map>

namespace kivui::ui {

struct UI_Node::Extras
{
    template <typename Signature>
    struct Listeners : kivcore::utility::SlotList<Signature>
    {
        Listeners() : kivcore::utility::SlotList<Signature>(/*clearOnDestruction=*/false) {}
    };

    Listeners<void(RectT<float> const&)> sizeChanged;
    Listeners<PreMouseFunction> preMouse;
    std::map<int, Timer> timers;
    std::u16string toolTip;
    int toolTipWidth = 0;
};

} // namespace kivui::ui
