#pragma once

#include <kivui/ui/OS_Window.h>

namespace kivui::ui {

/// Knows which node has the keyboard focus and which window is active, and has the toolkit follow.
class FocusTracker
{
public:
    static FocusTracker& Get();

    UI_Node* GetLeaf() const;
    /// Whether the node is the leaf or above it, also while they are in no window.
    bool IsInFocusChain(UI_Node const& node, bool selfOnly) const;
    void SetLeaf(UI_Node* node, FocusChangeReason reason);
    /// The next change is told to the whole new chain. The nodes that lose the focus by it are told as always.
    void ForgetAnnouncedChain() { mTellWholeChain = true; }

    void BeginGroup() { ++mGroupDepth; }
    void EndGroup();
    bool IsAnnouncing() const { return mAnnouncing; }

    /// A subtree has got a new parent or become visible, which loses the toolkit's focus if the leaf is inside.
    void SubtreeAppeared(UI_Node const& subtree);

    OS_Window* GetActiveWindow() const { return mActiveWindow.Get(); }
    void Activate(OS_Window& window, WindowActivation how);
    void WindowVisibilityChanged(OS_Window& window, bool visible);

    /// The toolkit has put its focus into the widget of a node.
    void ToolkitFocused(UI_Node& node, FocusChangeReason reason);
    /// The window system has activated a window, in which the toolkit's focus is with `focused`.
    void ToolkitActivated(OS_Window& window, UI_Node* focused);
    void ApplicationDeactivated();

private:
    using Chain = std::vector<WeakRef<UI_Node>>;

    Chain CurrentChain() const;
    UI_Node* FindRecentLeafIn(OS_Window const& window) const;
    void Announce();
    void FocusToolkitWidget();
    void SetActiveWindow(OS_Window* window, WindowActivation how);
    void ExpectActivation();

    WeakRef<UI_Node> mLeaf;
    FocusChangeReason mReason = FocusChangeReason::kProgram;
    /// The leaf and its ancestors as the nodes last heard of them.
    Chain mAnnouncedChain;
    /// The nodes that have been the leaf, the latest last.
    std::vector<WeakRef<UI_Node>> mRecentLeaves;
    WeakRef<OS_Window> mActiveWindow;
    /// Until then, the window system's activations are taken for answers to our own doings.
    double mSettledAt = 0;
    int mGroupDepth = 0;
    bool mChanged = false;
    bool mAnnouncing = false;
    bool mTellWholeChain = false;
    bool mToolkitHasLeaf = false;
};

} // namespace kivui::ui
