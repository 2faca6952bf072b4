#include <kivworkspace/savedworkspaces/WorkspaceError.h>

#include <kivcore/config/Error.h>

namespace kivworkspace::workspace {
namespace {

std::string_view GetMessageKey(WorkspaceError error)
{
    switch (error)
    {
    case WorkspaceError::kInvalidWorkspace:
        return "$$$/kivworkspace/workspace/Error/InvalidWorkspace=Not a valid workspace definition.";
    case WorkspaceError::kIncompatibleVersion:
        return "$$$/kivworkspace/workspace/Error/UnableToLoadWorkspace="
               "Unable to load workspace; Incompatible workspace definition version.";
    case WorkspaceError::kAlreadyInitialized:
        return "$$$/kivworkspace/workspace/Error/WorkspaceManager/AlreadyIntialized="
               "Workspaces Manager already initialized";
    case WorkspaceError::kNotInitialized:
        return "$$$/kivworkspace/workspace/Error/WorkspaceManager/NotInitialized=Workspaces Manager not initialized";
    case WorkspaceError::kAlreadyExists:
        return "$$$/kivworkspace/workspace/Error/WorkspaceManager/WorkspaceAlreadyExists="
               "A workspace with this name already exists.";
    case WorkspaceError::kCannotCreate:
        return "$$$/kivworkspace/workspace/Error/WorkspaceManager/CannotCreateWorkspace=Could not create workspace.";
    case WorkspaceError::kUnknownWorkspace:
        return "$$$/kivworkspace/workspace/Error/WorkspaceManager/UnknownWorkspace=Unknown workspace.";
    case WorkspaceError::kCannotRename:
        return "$$$/kivworkspace/workspace/Error/WorkspaceManager/CannotRenameWorkspace=Could not rename workspace.";
    }
    return {};
}

} // namespace

void ThrowWorkspaceError(WorkspaceError error)
{
    kivcore::config::ThrowError(kivcore::config::ErrorLevel::kError, GetMessageKey(error), kWorkspaceErrorDomain,
                                static_cast<int>(error));
}

} // namespace kivworkspace::workspace
