/*
 * Clears a node's peer through a derived struct with a public method.
 */
#include <kivui/ui/UI_Node.h>

struct Peerless : kivui::ui::UI_Node
{
    void DropPeer() { UI_SetPeer(nullptr); }
};

void DropPeerOf(Peerless& node)
{
    node.DropPeer();
}
