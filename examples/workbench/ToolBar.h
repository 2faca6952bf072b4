#pragma once

#include "Application.h"

namespace workbench {

namespace tabtype {
inline constexpr char kToolBar[] = "ToolBar";
}

/// The tools tab along the main window's top border, with the sketch's tools and the switcher bar, and the Tools menu.
class ToolBar : public Feature
{
public:
    explicit ToolBar(Application& application);
};

} // namespace workbench
