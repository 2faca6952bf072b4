/*
 * Decides which node is the focus leaf and which window is active, and tells the nodes about
 * changes. SetLeaf only records a change; when the outermost group ends, EndGroup passes the focus
 * to the toolkit and then calls UI_FocusChanged along the old and new parent chains, repeating if
 * a handler moved the focus again. The toolkit's own reports arrive through ToolkitFocused and
 * ToolkitActivated, and mToolkitHasLeaf keeps a reported focus from being sent back to it.
 * Handlers may destroy nodes, so the chains hold weak references and a node is held while it is
 * told.
 */
#include <kivui/ui/internal/FocusTracker.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/ui/Scheduler.h>
#include <kivui/ui/UI_NodeManager.h>

#include <algorithm>

namespace kivui::ui {

namespace {

/// How long a window manager is given to act on a window that we showed, hid or activated.
constexpr double kSettleSeconds = 0.4;

bool Holds(std::vector<WeakRef<UI_Node>> const& chain, UI_Node const* node)
{
    return std::ranges::any_of(chain, [node](auto const& link) { return link.Get() == node; });
}

bool IsActivatable(OS_Window const& window)
{
    WindowStyle const style = window.UI_GetWindowStyle();
    return window.UI_IsTopLevel() && style != WindowStyle::kPopup && style != WindowStyle::kOverlay;
}

bool IsPopup(OS_Window const& window)
{
    WindowStyle const style = window.UI_GetWindowStyle();
    return style == WindowStyle::kPopup || style == WindowStyle::kShapedPopup;
}

} // namespace

FocusTracker& FocusTracker::Get()
{
    // Never destroyed: nodes that a host keeps in statics may outlive any static of ours.
    static auto* const tracker = new FocusTracker;
    return *tracker;
}

// A leaf whose root has no top-level peer is withheld here but stays in mLeaf, so that it can take
// effect when its tree appears.
UI_Node* FocusTracker::GetLeaf() const
{
    NativePeer const* const rootPeer = mLeaf ? mLeaf->UI_GetRootNode()->UI_GetPeer() : nullptr;
    return rootPeer && rootPeer->IsTopLevel() ? mLeaf.Get() : nullptr;
}

bool FocusTracker::IsInFocusChain(UI_Node const& node, bool selfOnly) const
{
    return selfOnly ? mLeaf.Get() == &node : node.UI_IsOrContains(mLeaf.Get());
}

void FocusTracker::SetLeaf(UI_Node* node, FocusChangeReason reason)
{
    // A lone call announces when this scope ends; inside a wider group it waits for that group.
    UI_NodeManager::GroupingFocusChanges const grouping;
    // Dead entries go, and the node moves to the end, so the list runs from oldest to newest
    // without repeats: A, B, C becomes B, C, A when A gets the focus.
    std::erase_if(mRecentLeaves, [node](auto const& leaf) { return !leaf || leaf.Get() == node; });
    mRecentLeaves.emplace_back(node);
    mLeaf = node;
    mReason = reason;
    mChanged = true;
    mToolkitHasLeaf = false;
}

void FocusTracker::EndGroup()
{
    // With two nested groups, the inner end takes the depth from 2 to 1 and returns. A group that
    // ends during an announcement returns too, and the loop already running below picks up its
    // change.
    if (--mGroupDepth > 0 || mAnnouncing)
        return;

    kivcore::utility::ScopedValue const announcing(mAnnouncing, true);
    // The flag is cleared before the handlers run; clearing it afterwards would lose a SetLeaf
    // made by one of them.
    while (std::exchange(mChanged, false))
    {
        if (!mToolkitHasLeaf)
            FocusToolkitWidget();
        Announce();
    }
}

void FocusTracker::SubtreeAppeared(UI_Node const& subtree)
{
    // Setting the same leaf again still marks a change, which makes EndGroup retry the toolkit
    // focus that FocusToolkitWidget skips while the leaf has no visible peer node.
    if (IsInFocusChain(subtree, /*selfOnly=*/false))
        SetLeaf(mLeaf.Get(), mReason);
}

// Runs from the leaf up to the root; Announce relies on the leaf being in front.
FocusTracker::Chain FocusTracker::CurrentChain() const
{
    Chain chain;
    for (UI_Node* node = mLeaf.Get(); node; node = node->UI_GetParentNode())
        chain.emplace_back(node);
    return chain;
}

UI_Node* FocusTracker::FindRecentLeafIn(OS_Window const& window) const
{
    // Searches from the newest entry back, passing over the window itself and nodes that are not
    // visible.
    auto const found = std::find_if(mRecentLeaves.rbegin(), mRecentLeaves.rend(), [&](auto const& leaf) {
        return leaf && leaf.Get() != &window && window.UI_IsOrContains(leaf.Get()) && leaf->UI_IsVisible();
    });
    return found == mRecentLeaves.rend() ? nullptr : found->Get();
}

void FocusTracker::Announce()
{
    // The chains and the reason are copied first, since handlers may move the focus or change the
    // tree while the loops run.
    Chain const after = CurrentChain();
    Chain const before = std::exchange(mAnnouncedChain, after);
    UI_Node const* const oldLeaf = before.empty() ? nullptr : before.front().Get();
    UI_Node const* const newLeaf = mLeaf.Get();
    FocusChangeReason const reason = mReason;
    bool const tellWholeChain = std::exchange(mTellWholeChain, false);

    auto const tell = [reason](WeakRef<UI_Node> const& link) {
        // An exception from one node is reported here, so the rest of the chain is still told.
        if (auto const node = HoldNode(link.Get()))
            CallReportingErrors([&] { node->UI_FocusChanged(reason); });
    };
    for (auto const& link : before)
    {
        if (!Holds(after, link.Get()))
            tell(link);
    }
    for (auto const& link : after)
    {
        // A node in both chains is told only if it gained or lost the leaf role. From button B to
        // button C in panel P, B and then C are told, but not P. From P itself to C, both C and P
        // are told.
        bool const leafRoleChanged = oldLeaf != newLeaf && (link.Get() == oldLeaf || link.Get() == newLeaf);
        if (tellWholeChain || leafRoleChanged || !Holds(before, link.Get()))
            tell(link);
    }
}

void FocusTracker::FocusToolkitWidget()
{
    UI_Node const* const node = mLeaf ? mLeaf->UI_GetPeerNode() : nullptr;
    if (node && node->UI_IsVisible())
        node->UI_GetPeer()->TakeFocus();
}

void FocusTracker::Activate(OS_Window& window, WindowActivation how)
{
    if (!IsActivatable(window))
        return;

    // After a click the window manager has done its share already.
    if (how != WindowActivation::kActivatedByClick)
    {
        // Comes before the activation, so that a toolkit report arriving during that call already
        // falls within the settling time.
        ExpectActivation();
        window.GetWindowPeer()->Activate();
    }
    SetActiveWindow(&window, how);
}

void FocusTracker::WindowVisibilityChanged(OS_Window& window, bool visible)
{
    if (!IsActivatable(window))
        return;

    ExpectActivation();
    // Showing the active window activates it again. Another window takes over on being shown only
    // if none is active or it is a dialog. Hiding the active window passes the role to its owner.
    if (visible && mActiveWindow.Get() == &window)
        window.GetWindowPeer()->Activate();
    else if (visible && (!mActiveWindow || window.UI_GetWindowStyle() == WindowStyle::kDialog))
        Activate(window, WindowActivation::kActivated);
    else if (!visible && mActiveWindow.Get() == &window)
        mActiveWindow = window.GetOwner();
}

void FocusTracker::ToolkitFocused(UI_Node& node, FocusChangeReason reason)
{
    // The leaf may be a light node drawn inside the reporting node. Accepting the report would
    // then move the focus from that leaf up to its host.
    UI_Node const* const leaf = GetLeaf();
    if (leaf && leaf->UI_GetPeerNode() == &node)
        return;

    // This outer group is needed because SetLeaf resets mToolkitHasLeaf; without it the change
    // would be announced before the flag is set below.
    UI_NodeManager::GroupingFocusChanges const grouping;
    SetLeaf(&node, reason);
    mToolkitHasLeaf = true;
}

void FocusTracker::ToolkitActivated(OS_Window& window, UI_Node* focused)
{
    if (mActiveWindow.Get() == &window || !IsActivatable(window))
        return;

    // Within 0.4 seconds of our own change, a report for another window is overruled and the
    // active window, if visible, is activated again. A report after 0.3 seconds is refused, one
    // after 0.5 seconds is accepted.
    if (scheduler::Now() < mSettledAt && mActiveWindow && mActiveWindow->UI_IsVisible())
        return mActiveWindow->GetWindowPeer()->Activate();

    auto const held = HoldNode(&window);
    // Weak, because the activation handlers called next may destroy the focused node.
    WeakRef<UI_Node> const candidate(focused);
    SetActiveWindow(&window, WindowActivation::kActivated);
    // One of those handlers may have put the focus into this window already, and that choice
    // stands.
    if (IsInFocusChain(window, /*selfOnly=*/false))
        return;

    // The toolkit's focus rests on the window itself after the focused view has left it.
    bool const toolkitKnowsNone = !candidate || candidate.Get() == &window;
    if (UI_Node* const recent = toolkitKnowsNone ? FindRecentLeafIn(window) : nullptr)
        SetLeaf(recent, FocusChangeReason::kWindowActivation);
    else if (candidate)
        ToolkitFocused(*candidate, FocusChangeReason::kWindowActivation);
}

void FocusTracker::ApplicationDeactivated()
{
    for (auto const& window : OS_Window::UI_EnumerateAllWindows())
    {
        // Shown popups are told as well as the active window. mActiveWindow keeps its value.
        if (window->UI_IsShown() && (window == mActiveWindow.Get() || IsPopup(*window)))
            window->UI_ActivationChanged(WindowActivation::kDeactivated);
    }
}

void FocusTracker::SetActiveWindow(OS_Window* window, WindowActivation how)
{
    // Done before the early return, so a window that is already active is still raised.
    window->RaiseInStackingOrder();
    if (mActiveWindow.Get() == window)
        return;

    auto const previous = HoldNode(mActiveWindow.Get());
    auto const held = HoldNode(window);
    // Set before either window is told, so handlers that ask find the new state. Both are held
    // because the first handler may destroy the second window.
    mActiveWindow = window;
    if (previous)
        previous->UI_ActivationChanged(WindowActivation::kDeactivated);
    if (held)
        held->UI_ActivationChanged(how);
}

void FocusTracker::ExpectActivation()
{
    // Each call starts the period afresh from now.
    mSettledAt = scheduler::Now() + kSettleSeconds;
}

} // namespace kivui::ui
