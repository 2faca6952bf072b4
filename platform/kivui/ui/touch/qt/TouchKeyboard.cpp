/*
 * Connects Qt's input method to the layer: it shows, hides and locates the keyboard on the screen,
 * broadcasts its changes as a setting, and moves a floating window out of its way. The manager
 * remembers which window it lifted and how far, so that the next keyboard change can undo it
 * first.
 */
#include <kivui/ui/touch/TouchKeyboard.h>

#include <kivui/ui/UI_NodeManager.h>
#include <kivui/ui/qt/Conversions.h>

#include <QGuiApplication>
#include <QInputMethod>
#include <QWindow>

namespace kivui::ui::touch {

bool OS_TextInputPanel::UI_IsShown() const
{
    return QGuiApplication::inputMethod()->isVisible();
}

RectT<int> OS_TextInputPanel::UI_GetRect() const
{
    QRect const inWindow = QGuiApplication::inputMethod()->keyboardRectangle().toAlignedRect();
    QWindow const* const window = QGuiApplication::focusWindow();
    // Qt gives the rectangle relative to the focus window: (0, 500) in a window at (100, 50)
    // becomes (100, 550).
    return qt::FromQRect(window ? inWindow.translated(window->position()) : inWindow);
}

void OS_TextInputPanel::UI_Show(bool show)
{
    if (!show || QInputMethod::queryFocusObject(Qt::ImEnabled, {}).toBool())
        QGuiApplication::inputMethod()->setVisible(show);
}

OS_TouchKeyboardManager* OS_TouchKeyboardManager::Get()
{
    // Tested before the static is initialized, so a call made too early does not fix a null result
    // for good.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;

    static OS_TouchKeyboardManager* const manager = [] {
        auto const broadcast = [] {
            CallReportingErrors([] {
                UI_NodeManager::Get().BroadcastSettingChange(kInputPanelSetting, OS_TextInputPanel().UI_IsShown());
            });
        };
        for (auto const signal : {&QInputMethod::visibleChanged, &QInputMethod::keyboardRectangleChanged})
            QObject::connect(QGuiApplication::inputMethod(), signal, qApp, broadcast);
        return new OS_TouchKeyboardManager;
    }();
    return manager;
}

void OS_TouchKeyboardManager::UI_HandlePhysicalKeyboardChange(bool attached)
{
    // Only a change acts. Since the member starts as true, a first report of an attached keyboard
    // does nothing.
    if (std::exchange(mHasPhysicalKeyboard, attached) != attached)
        OS_TextInputPanel().UI_Show(!attached);
}

void OS_TouchKeyboardManager::UI_HandleTouchKeyboardChange(bool shown, intrusive_ptr<UI_Node> const& focused,
                                                           RectT<int> const& keyboardRect)
{
    auto const moveDown = [](OS_Window& window, int distance) {
        window.UI_Move(window.UI_GetGlobalStructureRect().Origin() + PointT(0, distance));
    };
    // Undone before the overlap test, so that the new lift is measured from the unlifted position
    // and lifts do not add up.
    if (OS_Window* const lifted = std::exchange(mLiftedWindow, nullptr).Get())
        moveDown(*lifted, mLift);

    auto* const window = focused ? dynamic_cast<OS_Window*>(focused->UI_GetRootNode()) : nullptr;
    if (!shown || !window || window->UI_GetWindowStyle() == WindowStyle::kApplication ||
        !focused->UI_GetGlobalRect().Overlaps(keyboardRect))
        return;

    mLiftedWindow = window;
    // Brings the node's bottom edge to the keyboard's top: 900 against 700 lifts the window by
    // 200.
    mLift = focused->UI_GetGlobalRect().Bottom() - keyboardRect.y;
    moveDown(*window, -mLift);
}

} // namespace kivui::ui::touch
