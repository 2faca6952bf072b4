#pragma once

#include <kivworkspace/Common.h>

namespace kivworkspace::workspace {

/// The first number of every `kiv_exception` that saved workspaces raise.
inline constexpr int kWorkspaceErrorDomain = 102;

/// The second number.
enum class WorkspaceError
{
    kInvalidWorkspace = 22,
    kIncompatibleVersion = 23,
    kAlreadyInitialized = 24,
    kNotInitialized = 25,
    kAlreadyExists = 26,
    kCannotCreate = 27,
    kUnknownWorkspace = 28,
    kCannotRename = 29
};

[[noreturn]] void ThrowWorkspaceError(WorkspaceError error);

} // namespace kivworkspace::workspace
