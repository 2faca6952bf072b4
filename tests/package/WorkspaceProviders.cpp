/*
 * Asks a provider for the builder of the "Writing" workspace and tells whether it has one.
 */
#include <kivworkspace/savedworkspaces/WorkspaceProviders.h>

using namespace kivworkspace::workspace;

bool Describes(BuiltInWorkspaceProviderBase& provider, Workspace& workspace)
{
    return provider.CreateWorkspaceBuilder(u"Writing", workspace) != nullptr;
}
