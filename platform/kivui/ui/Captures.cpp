#include <kivui/ui/Captures.h>

#include <kivui/ui/UI_NodeManager.h>

namespace kivui::ui {

PointerCapture::PointerCapture(UI_Node* node, PointerEvent const& event)
    : mNode(node), mBegunByPress(event.IsAction(PointerEvent::Action::kPress))
{}

bool PointerCapture::DoKeyboardEvent(KeyboardEvent const& event)
{
    if (!mBegunByPress || !event.IsPress(KeyCode::kEscape))
        return false;

    UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
    return true;
}

bool InputCapture::DoMouseEvent(MouseEvent const& event)
{
    if (!event.IsAction(PointerEvent::Action::kRelease))
        return false;

    UI_NodeManager::Get().EndInputCapture();
    return true;
}

} // namespace kivui::ui
