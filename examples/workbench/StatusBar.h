#pragma once

#include "Application.h"

namespace workbench {

namespace tabtype {
inline constexpr char kStatusBar[] = "StatusBar";
}

/// A bar along the main window's bottom border that tells what is in hand. Each workspace remembers whether it shows.
class StatusBar : public Feature
{
public:
    explicit StatusBar(Application& application);
};

} // namespace workbench
