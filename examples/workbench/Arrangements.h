#pragma once

#include "Application.h"

#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>

namespace workbench {

/// The sketch over the editor, with files and history to the left and colours and brush to the right.
std::unique_ptr<ws::BuilderBase> DescribeEssentials();

/// Fills the main window when the application starts.
class FirstArrangement : public Feature
{
public:
    explicit FirstArrangement(Application& application) : mApplication(application) {}

    void Start() override;

private:
    Application& mApplication;
};

} // namespace workbench
