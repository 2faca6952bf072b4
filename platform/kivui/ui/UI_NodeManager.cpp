/*
 * Holds the state that nodes share, such as the UI scale, timer numbers and error handler, and
 * forwards capture, cursor and focus calls to the pointer dispatcher, the focus tracker and the
 * window system. Managers form a linked stack: constructing one makes it current, and destroying
 * one unlinks it wherever it stands. The scope classes end in their destructors what their
 * constructors began, and the filter classes tie a node's pre-event hook to the life of a slot.
 */
#include <kivui/ui/UI_NodeManager.h>

#include <kivui/ui/internal/FocusTracker.h>
#include <kivui/ui/internal/PointerDispatcher.h>
#include <kivui/ui/internal/WindowSystem.h>
#include <quelm/Supplier.h>

#include <cstdio>

namespace kivui::ui {

namespace {

// Top of the stack that is linked through mPrevious; null until a manager is constructed.
UI_NodeManager* gCurrentManager = nullptr;

// Call it only while an exception is being handled: the bare throw raises that exception again to
// learn its type, and with none it would terminate the program.
std::string DescribeCurrentException()
{
    try
    {
        throw;
    }
    catch (std::exception const& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "Unknown error.";
    }
}

template <typename Event>
auto MakeFilter(UI_Node* node, bool (UI_Node::*hook)(UI_Node*, Event const&))
{
    return [node, hook](UI_Node* target, Event const& event) {
        // Keeps the node alive while its hook runs, as the hook may release it.
        auto const held = HoldNode(node);
        return held && (node->*hook)(target, event);
    };
}

} // namespace

UI_NodeManager::SuspendMouseOverUpdates::SuspendMouseOverUpdates()
{
    PointerDispatcher::Get().SuspendMouseOver(true);
}

UI_NodeManager::SuspendMouseOverUpdates::~SuspendMouseOverUpdates()
{
    PointerDispatcher::Get().SuspendMouseOver(false);
}

UI_NodeManager::GroupingFocusChanges::GroupingFocusChanges()
{
    FocusTracker::Get().BeginGroup();
}

UI_NodeManager::GroupingFocusChanges::~GroupingFocusChanges()
{
    FocusTracker::Get().EndGroup();
}

UI_NodeManager::NotifyUserResizing::NotifyUserResizing(UI_Node* node, bool isSplitterDrag)
    : mNode(node), mIsSplitterDrag(isSplitterDrag)
{
    Get().mUserResizeFunctions.Call(/*begin=*/true, node, isSplitterDrag);
}

UI_NodeManager::NotifyUserResizing::~NotifyUserResizing()
{
    // The node may have died during the resize, in which case the functions get null here. Errors
    // are reported on the spot because an exception must not leave a destructor.
    CallReportingErrors([this] { Get().mUserResizeFunctions.Call(/*begin=*/false, mNode.Get(), mIsSplitterDrag); });
}

UI_NodeManager::AddAndRemoveMouseEventFilterNode::AddAndRemoveMouseEventFilterNode(UI_Node* node)
{
    auto const filter = ConnectSlot(mSlot, MakeFilter(node, &UI_Node::UI_DoPrePointerEvent));
    // The newest filter goes in front of those already there, and its connection through mSlot
    // ends with this object.
    PointerDispatcher::Get().pointerFilters.Insert(filter, InsertionOrder::kAtFront);
}

UI_NodeManager::AddAndRemoveKeyboardEventFilterNode::AddAndRemoveKeyboardEventFilterNode(UI_Node* node)
{
    auto const filter = ConnectSlot(mSlot, MakeFilter(node, &UI_Node::UI_DoPreKeyboardEvent));
    PointerDispatcher::Get().keyboardFilters.Insert(filter, InsertionOrder::kAtFront);
}

UI_NodeManager::UI_NodeManager() : mPrevious(std::exchange(gCurrentManager, this)) {}

UI_NodeManager::~UI_NodeManager()
{
    // Managers need not die in reverse order, so this one is searched for. With C on B on A,
    // destroying B points C's mPrevious at A and C stays current. Walking the links by address
    // lets the head be treated like the others.
    for (UI_NodeManager** link = &gCurrentManager; *link; link = &(*link)->mPrevious)
    {
        if (*link == this)
        {
            *link = mPrevious;
            break;
        }
    }
}

// The default manager makes itself current in its constructor, so later calls find it and no
// second one is made.
UI_NodeManager& UI_NodeManager::Get()
{
    // The default manager is never destroyed: nodes that a host keeps in statics may outlive any static of ours.
    return gCurrentManager ? *gCurrentManager : *new UI_NodeManager;
}

void UI_NodeManager::SetScaleFactor(float scale)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // The exchange stores the new scale and yields the old one, so setting 1.5 twice updates the
    // windows once.
    if (!(scale > 0) || std::exchange(mScaleFactor, scale) == scale)
        return;

    for (auto const& window : OS_Window::UI_EnumerateAllWindows())
        window->UI_UpdateScaleFactor();
    Theme::NotifyThemeChanged();
}

quelm::SupplierInterface* UI_NodeManager::GetOSDrawSupplier() const
{
    return quelm::GetOSSupplier();
}

void UI_NodeManager::BeginInputCapture(intrusive_ptr<InputCapture> capture)
{
    PointerDispatcher::Get().BeginInputCapture(std::move(capture));
}

void UI_NodeManager::EndInputCapture(bool cancel)
{
    PointerDispatcher::Get().EndInputCapture(cancel);
}

InputCapture* UI_NodeManager::GetInputCapture() const
{
    return PointerDispatcher::Get().GetInputCapture();
}

void UI_NodeManager::BeginGestureCapture(intrusive_ptr<GestureCapture> capture)
{
    PointerDispatcher::Get().BeginGestureCapture(std::move(capture));
}

void UI_NodeManager::EndGestureCapture(bool cancel)
{
    PointerDispatcher::Get().EndGestureCapture(cancel);
}

void UI_NodeManager::SetCursor(Cursor cursor)
{
    PointerDispatcher::Get().SetCursor(cursor);
}

Cursor UI_NodeManager::GetCursor() const
{
    return PointerDispatcher::Get().GetCursor();
}

PointT<int> UI_NodeManager::GetPointerPosition() const
{
    return ToIntPoint(PointerDispatcher::Get().GetPosition());
}

bool UI_NodeManager::IsPrimaryButtonDown() const
{
    return PointerDispatcher::Get().IsPrimaryButtonDown();
}

bool UI_NodeManager::IsApplicationFrontmost() const
{
    return windowsystem::IsApplicationActive();
}

bool UI_NodeManager::IsUpdatingFocus() const
{
    return FocusTracker::Get().IsAnnouncing();
}

int UI_NodeManager::GetUniqueTimerID()
{
    // The first call gives 1, the next 2. The count belongs to this manager, so another manager
    // starts at 1 again.
    return ++mLastTimerID;
}

void UI_NodeManager::InstallUserResizeFunction(SharedFunction<UserResizeFunction> function)
{
    mUserResizeFunctions.Insert(std::move(function));
}

void UI_NodeManager::BroadcastSettingChange(std::string const& setting, bool value)
{
    for (auto const& window : OS_Window::UI_EnumerateAllWindows())
    {
        // Built anew for each window, so that what one window does to the event does not reach the
        // next.
        OS_Event event{OS_Event::Kind::kSettingChange, {}, value, setting};
        window->UI_HandleOSEvent(&event);
    }
}

void UI_NodeManager::Beep()
{
    ++mBeepCount;
    windowsystem::Beep();
}

void UI_NodeManager::SetErrorHandler(boost::function<void(std::string const&)> handler)
{
    // An empty function is allowed and brings back the default message, since
    // ReportCurrentException tests the handler before calling it.
    mErrorHandler = std::move(handler);
}

// Needs a current exception, so call it from a catch block. The error handler may itself throw;
// the outer catch then falls back to a fixed line on stderr.
void UI_NodeManager::ReportCurrentException() noexcept
{
    try
    {
        std::string const message = DescribeCurrentException();
        if (mErrorHandler)
            mErrorHandler(message);
        else
            windowsystem::ShowError(message);
    }
    catch (...)
    {
        std::fputs("kivui: an error could not be reported\n", stderr);
    }
}

} // namespace kivui::ui
