#pragma once

#include "Application.h"

namespace workbench {

/// Registers the panels that come with the library, and lists them in the Window menu.
class LibraryPanels : public Feature
{
public:
    explicit LibraryPanels(Application& application);
};

} // namespace workbench
