#pragma once

#include "Application.h"

namespace workbench {

/// The Window menu's commands that act on no panel in particular: moving the focus, maximizing, and the theme.
class WindowCommands : public Feature
{
public:
    explicit WindowCommands(Application& application);
};

} // namespace workbench
