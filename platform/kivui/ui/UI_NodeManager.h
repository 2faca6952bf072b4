#pragma once

#include <kivui/resources/ResourceManager.h>
#include <kivui/ui/Events.h>

#include <boost/any.hpp>

#include <map>

namespace kivui::ui {

enum class Cursor
{
    kArrow = 0,
    kResizeHorizontal = 10,
    kResizeVertical = 11,
    kResizeBoth = 12,
    kPointingHand = 17,
    kDragTab = 19,
    kDragGroup = 20
};

/// Values that a host sets to tune the controls, by name.
using CustomSettings = std::map<std::string, boost::any, std::less<>>;

/// The services that all nodes share. A host may make its own manager, before its first node; it serves while it lives.
class UI_NodeManager
{
public:
    using UserResizeFunction = void(bool begin, UI_Node* node, bool isSplitterDrag);

    /// The base of the scopes below.
    class [[nodiscard]] Scope
    {
    public:
        Scope(Scope const&) = delete;
        Scope& operator=(Scope const&) = delete;

    protected:
        Scope() = default;
        ~Scope() = default;
    };

    /// While one lives, no view changes its mouse-over state.
    struct SuspendMouseOverUpdates : Scope
    {
        SuspendMouseOverUpdates();
        ~SuspendMouseOverUpdates();
    };

    /// While one lives, the focus moves silently; the nodes are told the outcome when the last one ends.
    struct GroupingFocusChanges : Scope
    {
        GroupingFocusChanges();
        ~GroupingFocusChanges();
    };

    /// Tells the user-resize functions when it begins and when it ends.
    class NotifyUserResizing : Scope
    {
    public:
        explicit NotifyUserResizing(UI_Node* node, bool isSplitterDrag = true);
        ~NotifyUserResizing();

    private:
        WeakRef<UI_Node> mNode;
        bool mIsSplitterDrag;
    };

    /// While it lives, the node's `UI_DoPrePointerEvent` sees every pointer event first, during a mouse capture too.
    class AddAndRemoveMouseEventFilterNode
    {
    public:
        explicit AddAndRemoveMouseEventFilterNode(UI_Node* node);

    private:
        kivcore::utility::SlotList<bool(UI_Node*, PointerEvent const&)> mSlot;
    };

    /// While it lives, the node's `UI_DoPreKeyboardEvent` sees every key first.
    class AddAndRemoveKeyboardEventFilterNode
    {
    public:
        explicit AddAndRemoveKeyboardEventFilterNode(UI_Node* node);

    private:
        kivcore::utility::SlotList<bool(UI_Node*, KeyboardEvent const&)> mSlot;
    };

    UI_NodeManager();
    virtual ~UI_NodeManager();

    UI_NodeManager(UI_NodeManager const&) = delete;
    UI_NodeManager& operator=(UI_NodeManager const&) = delete;

    static UI_NodeManager& Get();

    /// The UI scale, on top of the screen's density: 1 unless the host sets it.
    float GetScaleFactor() const { return mScaleFactor; }
    void SetScaleFactor(float scale);
    ScaleMatrixT<float> GetScaleMatrix() const { return {{}, {mScaleFactor, mScaleFactor}}; }

    quelm::SupplierInterface* GetOSDrawSupplier() const;
    quelm::SupplierInterface* GetDefaultDrawSupplier() const { return GetOSDrawSupplier(); }
    /// This layer's own resources; never null.
    utility::ResourceManager const* GetResourceManager() const { return &utility::GetUIResources(); }
    /// An image of those resources, or null.
    quelm::ImageP GetImage(quelm::SupplierInterface const* supplier, std::string const& name,
                           quelm::ImageFileType type) const
    {
        return utility::GetUIImageCache().GetImage(utility::GetUIResources(), supplier, name, type);
    }
    /// A host's manager answers false to have bitmap icons only.
    virtual bool HasSVGHandler() const { return true; }

    CustomSettings& GetCustomSettingsManager() { return mCustomSettings; }

    /// Beginning a capture cancels the one of its kind that was running.
    void BeginInputCapture(intrusive_ptr<InputCapture> capture);
    void EndInputCapture(bool cancel = false);
    InputCapture* GetInputCapture() const;
    void BeginGestureCapture(intrusive_ptr<GestureCapture> capture);
    void EndGestureCapture(bool cancel = false);

    /// Holds until the pointer moves on, or to the end of the capture that is running.
    void SetCursor(Cursor cursor);
    Cursor GetCursor() const;
    /// Where the latest pointer event was, in screen coordinates.
    PointT<int> GetPointerPosition() const;
    /// Whether the primary button, a pen or a finger is down.
    bool IsPrimaryButtonDown() const;

    bool IsApplicationFrontmost() const;
    /// True while the nodes are being told of a focus change.
    bool IsUpdatingFocus() const;

    /// Never 0.
    int GetUniqueTimerID();

    /// The function is told when the user begins and ends resizing a window or dragging a splitter, until it is
    /// emptied.
    void InstallUserResizeFunction(SharedFunction<UserResizeFunction> function);

    /// Sends `OS_Event::Kind::kSettingChange` to every top-level window.
    void BroadcastSettingChange(std::string const& setting, bool value);

    /// Sounds the warning beep.
    void Beep();
    /// How often the beep has sounded.
    int GetBeepCount() const { return mBeepCount; }

    /// What is done with an exception that leaves an event handler. By default the user is shown its text.
    void SetErrorHandler(boost::function<void(std::string const& message)> handler);
    /// For a catch block: hands the current exception to the error handler.
    void ReportCurrentException() noexcept;

private:
    UI_NodeManager* mPrevious;
    CustomSettings mCustomSettings;
    kivcore::utility::SlotList<UserResizeFunction> mUserResizeFunctions{/*clearOnDestruction=*/false};
    boost::function<void(std::string const&)> mErrorHandler;
    float mScaleFactor = 1;
    int mLastTimerID = 0;
    int mBeepCount = 0;
};

/// The node manager of this platform.
using OS_NodeManager = UI_NodeManager;

/// Calls a function where no exception may pass, such as on the way back to the toolkit's event loop.
template <typename Function>
void CallReportingErrors(Function&& function) noexcept
{
    try
    {
        function();
    }
    catch (...)
    {
        UI_NodeManager::Get().ReportCurrentException();
    }
}

} // namespace kivui::ui
