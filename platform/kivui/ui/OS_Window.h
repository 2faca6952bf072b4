#pragma once

#include <kivui/ui/NativePeer.h>
#include <kivui/ui/UI_Node.h>

#include <string_view>

namespace kivui::ui {

enum class DPISelectionType
{
    kFollowUIScale,
    kUnscaled
};

/// A node that can have a toolkit widget of its own: a top-level window, or a child window that clips what is in it. It
/// is a light node until `UI_CreateWindow` or `UI_AttachWindow`. Windows are placed in pixels, whatever the UI scale.
class OS_Window : public UI_Node
{
public:
    OS_Window();
    ~OS_Window() override;

    /// Makes the hidden widget. A child window follows the node tree and ignores `owner`; for the other styles `rect`
    /// is in screen coordinates and includes the frame.
    void UI_CreateWindow(std::u16string const& title, OS_Window* owner, RectT<int> const& rect, WindowStyle style);
    /// Becomes the content of the host's application window, and is shown when that is.
    void UI_AttachWindow(PlatformWindow* window);
    /// Hides the widget and hands it over; it is destroyed with the answer. The node goes on without one.
    std::unique_ptr<NativePeer> UI_DetachOSWindow();
    bool UI_HasOSWindow() const { return UI_GetPeer() != nullptr; }
    bool UI_IsTopLevel() const;
    WindowStyle UI_GetWindowStyle() const { return mStyle; }

    /// The window stays in front of its owner.
    void SetOwner(OS_Window* owner);
    OS_Window* GetOwner() const { return mOwner.Get(); }

    /// The window with its frame, in screen coordinates. One that would lie off every monitor is pulled onto the
    /// nearest.
    RectT<int> UI_GetGlobalStructureRect() const;
    void UI_SetGlobalStructureRect(RectT<int> const& rect);
    /// Moves the frame's top-left corner.
    void UI_Move(PointT<int> const& origin);
    /// The height of the host's menu bar, which lies inside the frame and above the node.
    int UI_GetMenuBarHeight() const;

    WindowPlacement UI_GetPlacement() const;
    void UI_SetPlacement(WindowPlacement const& placement);
    bool UI_IsMaximized() const;
    /// Whether the window was placed before it had a frame, and the window manager may still be carrying that out. It
    /// passes through sizes meanwhile that nobody asked for.
    bool UI_IsSettling() const;
    bool UI_IsMinimized() const;
    void UI_Minimize(bool minimize);

    /// Makes this node's top-level window the active one, at once, and brings it to the front.
    void UI_Activate();
    bool UI_IsActive() const;
    virtual void UI_SetOpacity(float opacity);
    float UI_GetOpacity() const { return mOpacity; }

    /// Sends all pointer input to this window's `UI_HandleOSEvent`, and all keys to its `UI_DoKeyboardEvent`. An input
    /// capture that is running ends; a window that had the mouse capture is told that it lost it.
    void UI_CaptureMouse();
    /// Does nothing unless this window has the capture. Sends no event.
    void UI_ReleaseMouse();
    bool UI_HasMouseCapture() const;

    /// The UI scale, or 1 for a window that is not to follow it.
    float GetRecommendedScaleFactor() const;
    void UI_SetDPISelectionType(DPISelectionType type);
    DPISelectionType UI_GetDPISelectionType() const { return mDPISelectionType; }
    /// Takes over the current scale, calling `UI_ScaleChanged` when it is another, as do the windows below this one.
    void UI_UpdateScaleFactor();
    /// With the window's rectangle in its parent.
    virtual void UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect);

    /// The default hands the event to the client's event function.
    virtual void UI_HandleOSEvent(OS_Event* event);
    /// The user closes the window. The default asks its container to remove it, or hides a window that has none.
    virtual void UI_RequestClose();
    /// The application window that this node is attached to is being destroyed.
    virtual void UI_DuringClose();

    void UI_SetParent(UI_Container* parent) override;
    void UI_NodeChanged(NodeChange change) override;
    void UI_VisibilityChanged(bool visible) override;

    /// The frontmost shown top-level window whose frame holds a screen point. Looks through overlays and drag windows.
    static OS_Window* UI_GetWindowFromPoint(PointT<int> const& point);
    /// Every top-level window, the frontmost first.
    static std::vector<intrusive_ptr<OS_Window>> UI_EnumerateAllWindows();
    static std::vector<intrusive_ptr<OS_Window>> UI_FindAllWindowsMatchingID(std::string_view nodeID);

private:
    friend class FocusTracker;
    friend class PointerDispatcher;

    WindowPeer* GetWindowPeer() const;
    void RaiseInStackingOrder();

    WeakRef<OS_Window> mOwner;
    WindowStyle mStyle = WindowStyle::kChild;
    DPISelectionType mDPISelectionType = DPISelectionType::kFollowUIScale;
    float mScale;
    float mOpacity = 1;
    bool mInterim = false;
};

} // namespace kivui::ui
