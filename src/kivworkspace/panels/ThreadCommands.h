#pragma once

#include <kivworkspace/Common.h>

#include <kivcore/console/CommandRegistry.h>

#include <chrono>
#include <list>

namespace kivworkspace::sharedui::commands {

/// Keeps the "thread." console commands registered while it lives. They put the core library's executors to simulated
/// work, so that the thread panel has something to show.
class KIVWORKSPACE_API ThreadCommands
{
public:
    /// `unitOfWork` is how long one job takes; those that take longer or shorter keep their proportion to it.
    explicit ThreadCommands(std::chrono::milliseconds unitOfWork = std::chrono::seconds(1));

private:
    std::list<kivcore::console::ScopedCommand> mCommands;
};

} // namespace kivworkspace::sharedui::commands
