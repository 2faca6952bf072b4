/*
 * Supplies the defaults for a panel docked in a border: a flat gripper face, the centre as
 * position once it leaves, and a minimized state.
 */
#include <kivworkspace/workspace/WorkspaceBorderElement.h>

#include <kivui/skins/core/Utilities.h>
#include <kivui/utility/DrawUtils.h>

namespace kivworkspace::workspace {

void DefaultDrawGripperFace::Draw(RectT<float> const& rect, quelm::Quelm* drawer)
{
    kivui::utils::DrawRect(drawer, rect,
                           kivui::ui::GetColor(kivui::skins::core::utilities::GetContentBackgroundColorID()));
}

std::unique_ptr<DrawGripperFace> WorkspaceBorderElement::GetGripperFaceDrawer() const
{
    return std::make_unique<DefaultDrawGripperFace>();
}

void WorkspaceBorderElement::ConvertToRegularTab()
{
    mPosition = InsertionType::kCentre;
}

// When the element is not resizeable the request is dropped and the old state stays.
void WorkspaceBorderElement::SetIsMinimized(bool minimized)
{
    if (IsResizeable())
        mMinimized = minimized;
}

} // namespace kivworkspace::workspace
