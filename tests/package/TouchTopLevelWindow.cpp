/*
 * Unpins a container and removes the frame that unpinning hands back, without keeping it. The
 * derived struct offers both steps as one public call.
 */
#include <kivworkspace/workspace/touch/TouchTopLevelWindow.h>

using namespace kivworkspace::workspace;

struct PinningWindow : TouchTopLevelWindow
{
    using TouchTopLevelWindow::TouchTopLevelWindow;

    void Unpin(boost::intrusive_ptr<Container> const& container)
    {
        RemoveFrame(RemovePinnedElement(container), /*keep=*/false);
    }
};

void UnpinFrom(PinningWindow& window, boost::intrusive_ptr<PinningWindow::Container> const& container)
{
    window.Unpin(container);
}
