#pragma once

#include <kivui/ui/OS_Window.h>
#include <kivui/ui/Scheduler.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/ui/qt/WidgetPeer.h>

#include <optional>

class QMainWindow;

namespace kivui::qt {

/// A window on the screen. Its outer widget is the node's own, or the host's main window with the node's as its
/// content.
class TopLevelPeer final : public QObject, public WidgetPeer, public ui::WindowPeer
{
public:
    TopLevelPeer(ui::OS_Window& node, ui::WindowStyle style, std::u16string const& title, ui::OS_Window* owner);
    TopLevelPeer(ui::OS_Window& node, QMainWindow& window);
    ~TopLevelPeer() override;

    /// The peer whose outer widget this is, or null.
    static TopLevelPeer* OfWindow(QWidget const* outer);
    ui::OS_Window* GetWindow() const { return static_cast<ui::OS_Window*>(GetNode()); }

    bool IsTopLevel() const override { return true; }
    WindowPeer* AsWindow() override { return this; }
    void SetRect(RectT<int> const& rect) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetOpacity(float opacity) override;

    void ReportState() override;
    void SetOwner(NativePeer* owner) override;
    RectT<int> GetStructureRect() const override;
    void SetStructureRect(RectT<int> const& rect) override;
    int GetMenuBarHeight() const override;
    ui::WindowPlacement GetPlacement() const override;
    void SetPlacement(ui::WindowPlacement const& placement) override;
    void SetMinimized(bool minimized) override;
    bool IsMaximized() const override;
    bool IsSettling() const override { return mSettling; }
    void Activate() override;
    void SetTransparentForInput(bool transparent) override;
    void SetGrab(bool grab) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void HandleOuterEvent(QEvent& event);
    void HostWindowDestroyed(QWidget& window);

    QMargins GetFrameExtents() const;
    void LearnFrameExtents();
    void PlaceOuter(QRect const& geometry);
    void ReportGeometry();
    void NoteExposure();
    void EndSettling();
    void NoteUserResize();
    void ShowAsWanted();
    void FollowHostWindow(bool shown);
    void SendToNode(ui::OS_Event event);

    ui::WindowStyle mStyle;
    QWidget* mOuter;
    /// Empty until the window manager has framed the window.
    std::optional<QMargins> mFrameExtents;
    /// What was asked for while the frame's size was still a guess.
    std::optional<RectT<int>> mWantedStructure;
    /// The same, once it has been applied with a frame that may yet change.
    std::optional<RectT<int>> mProvisionalStructure;
    RectT<int> mNormalRect;
    /// A window manager may resize a window before it says that it has maximized it.
    RectT<int> mPreviousNormalRect;
    QSize mRequestedSize;
    std::optional<ui::UI_NodeManager::NotifyUserResizing> mUserResize;
    ui::Timer mUserResizeEnd;
    ui::Timer mSettlingEnd;
    bool mSettling = false;
    bool mWantsVisible = false;
    bool mPlacing = false;
    bool mTransparentForInput = false;
};

} // namespace kivui::qt
