#include <kivui/ui/internal/WindowSystem.h>

#include <kivui/ui/OS_Window.h>
#include <kivui/ui/qt/WidgetPeer.h>

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <span>

// Qt knows nothing of other applications' windows, so this asks the X server.

namespace kivui::ui::windowsystem {

namespace {

/// Null when the request failed, as it does for a window that has gone meanwhile.
template <typename Reply, typename Cookie>
auto AwaitReply(Reply* (*await)(xcb_connection_t*, Cookie, xcb_generic_error_t**), xcb_connection_t* connection,
                Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    std::unique_ptr<Reply, void (*)(void*)> reply(await(connection, cookie, &error), std::free);
    std::free(error);
    return reply;
}

xcb_window_t NativeWindowOf(OS_Window const& window)
{
    return static_cast<xcb_window_t>(qt::WidgetPeer::Of(window)->GetWidget()->window()->internalWinId());
}

struct Framed
{
    xcb_window_t root = XCB_NONE;
    /// The child of the root that holds the window: the window manager's frame, or the window itself.
    xcb_window_t frame = XCB_NONE;
};

Framed FindFrame(xcb_connection_t* connection, xcb_window_t window)
{
    while (auto const tree = AwaitReply(xcb_query_tree_reply, connection, xcb_query_tree(connection, window)))
    {
        if (tree->parent == tree->root)
            return {tree->root, window};
        window = tree->parent;
    }
    return {};
}

/// Tool tips, menus and the compositor's own windows bypass the window manager, and stand in nobody's way.
bool IsSolidAt(xcb_connection_t* connection, xcb_window_t frame, PointT<int> const& point)
{
    auto const geometryRequest = xcb_get_geometry(connection, frame);
    auto const attributes =
        AwaitReply(xcb_get_window_attributes_reply, connection, xcb_get_window_attributes(connection, frame));
    auto const geometry = AwaitReply(xcb_get_geometry_reply, connection, geometryRequest);
    return attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
           !attributes->override_redirect && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT &&
           RectT<int>(geometry->x, geometry->y, geometry->width, geometry->height).Contains(point);
}

bool HoldsANode(xcb_connection_t* connection, xcb_window_t frame)
{
    return std::ranges::any_of(OS_Window::UI_EnumerateAllWindows(), [&](auto const& window) {
        return FindFrame(connection, NativeWindowOf(*window)).frame == frame;
    });
}

} // namespace

bool IsCoveredByOtherWindow(OS_Window const& window, PointT<int> const& point)
{
    auto const* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform has the interface too, but no connection.
    xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;

    Framed const own = FindFrame(connection, NativeWindowOf(window));
    QWidget const& outer = *qt::WidgetPeer::Of(window)->GetWidget()->window();
    QPoint const inPixels = (QPoint(point.x, point.y) - outer.geometry().topLeft()) * outer.devicePixelRatio();

    auto const onRoot = AwaitReply(xcb_translate_coordinates_reply, connection,
                                   xcb_translate_coordinates(connection, NativeWindowOf(window), own.root,
                                                             static_cast<std::int16_t>(inPixels.x()),
                                                             static_cast<std::int16_t>(inPixels.y())));
    if (!onRoot || onRoot->child == own.frame)
        return false;
    auto const tree = AwaitReply(xcb_query_tree_reply, connection, xcb_query_tree(connection, own.root));
    if (!tree)
        return false;

    std::span const backToFront(xcb_query_tree_children(tree.get()), tree->children_len);
    return std::any_of(std::ranges::find(backToFront, own.frame), backToFront.end(), [&](xcb_window_t frame) {
        return IsSolidAt(connection, frame, {onRoot->dst_x, onRoot->dst_y}) && !HoldsANode(connection, frame);
    });
}

} // namespace kivui::ui::windowsystem
