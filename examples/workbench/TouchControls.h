#pragma once

#include "Application.h"

#include <kivworkspace/workspace/touch/TouchTopLevelWindow.h>

namespace workbench {

/// A workspace whose main window is a touch window.
std::unique_ptr<HostWorkspace> MakeTouchWorkspace();

/// Large buttons for fingers, in two touch containers: the drawing tools pinned to the left side, and colours that
/// float at the bottom and can be pinned there.
class TouchControls : public Feature
{
public:
    explicit TouchControls(Application& application);

    void Shown() override;

private:
    using Container = kivworkspace::sharedui::UI_TouchContainerInterface;

    boost::intrusive_ptr<Container> AddContainer(Container::CreationParams const& params, QWidget* content);
    QWidget* MakeTools();
    QWidget* MakeColors();

    Application& mApplication;
    boost::intrusive_ptr<Container> mTools;
    boost::intrusive_ptr<Container> mColors;
};

} // namespace workbench
