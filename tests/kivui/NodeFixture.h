/*
 * Supplies the fixture and recording nodes for the node tests. A Qt main window hosts a root node,
 * and further nodes are added beneath it or opened as floating windows owned by it. The recording
 * nodes turn focus changes, Escape and captured mouse events into short strings, so a test can
 * compare the exact sequence.
 */
#pragma once

#include "support/UITest.h"

#include <kivui/qt/Bridge.h>
#include <kivui/ui/OS_ScaledView.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QMainWindow>

namespace test {

using namespace kivui;
using namespace kivui::ui;

/// A node that writes down what happens to it.
template <typename Base>
class Probe : public Base
{
public:
    std::vector<std::string> log;
    /// Answers whether the event is handled.
    std::function<bool(MouseEvent const&)> onMouse;
    bool wantsFocus = false;

    // Empties the log as well, so the next check sees only what came after this one.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    bool UI_WantsKeyboardFocus() const override { return wantsFocus; }
    // Asks for the state at the moment of the call. An ancestor of the focused node logs "focus"
    // too.
    void UI_FocusChanged(FocusChangeReason) override { log.push_back(this->UI_HasKeyboardFocus() ? "focus" : "blur"); }
    bool UI_DoMouseEvent(UI_Node*, MouseEvent const& event) override { return onMouse && onMouse(event); }

    bool UI_DoKeyboardEvent(UI_Node*, KeyboardEvent const& event) override
    {
        if (event.IsPress(KeyCode::kEscape))
            log.push_back("escape");
        // Unhandled, so the event travels on and one Escape can show up in the logs of a node and
        // its ancestors.
        return false;
    }
};

/// A window that also writes down what its mouse capture brings.
class ProbeWindow : public Probe<OS_ScaledView>
{
public:
    void UI_HandleOSEvent(OS_Event* event) override
    {
        if (event->kind == OS_Event::Kind::kMouseMove)
            log.push_back("move " + testing::PrintToString(event->point));
        else if (event->kind == OS_Event::Kind::kButtonUp)
            log.push_back("up");
        else if (event->kind == OS_Event::Kind::kCaptureLost)
            log.push_back("lost");
    }
};

using ProbeView = Probe<UI_SubView>;

/// A host's main window with a node attached to it.
class NodeTest : public UITest
{
protected:
    NodeTest()
    {
        // The client area starts at global (100, 100), so a node at local (10, 10) in the root
        // lies at (110, 110).
        host->setGeometry(100, 100, 800, 600);
        root->UI_AttachWindow(qt::ToPlatformWindow(*host));
        host->show();
        Settle();
    }

    template <typename Node>
    static intrusive_ptr<Node> Add(UI_Node& parent, RectT<int> const& rect)
    {
        auto node = MakeRef<Node>();
        // Only a node that is a window needs a platform window, which is created before the node
        // joins its parent.
        if constexpr (std::is_base_of_v<OS_Window, Node>)
            node->UI_CreateWindow({}, nullptr, rect, WindowStyle::kChild);
        parent.ChildPushBack(node);
        node->UI_SetLocalRect(rect);
        node->UI_Show(true);
        return node;
    }

    // Takes a rectangle in global coordinates. The returned reference keeps the window alive, so
    // dropping it closes the window, although the root is its owner.
    intrusive_ptr<ProbeWindow> Float(RectT<int> const& rect, WindowStyle style = WindowStyle::kTool) const
    {
        auto window = MakeRef<ProbeWindow>();
        window->UI_CreateWindow({}, root.get(), rect, style);
        window->UI_Show(true);
        Settle();
        return window;
    }

    std::unique_ptr<QMainWindow> host = std::make_unique<QMainWindow>();
    // Declared after the host and therefore released before it.
    intrusive_ptr<ProbeWindow> root = MakeRef<ProbeWindow>();
};

} // namespace test
