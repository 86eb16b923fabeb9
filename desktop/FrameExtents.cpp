// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FrameExtents.h"
#include "desktop/X11Connection.h"

#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

constexpr std::chrono::milliseconds askAgainAfter{100};
constexpr std::chrono::milliseconds longestPause{25};

// Whether the running window manager lists the atom among the hints it supports.
bool windowManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t hint)
{
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, hint) != atoms + count;
}

std::optional<QMargins> frameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    static const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // left, right, top, bottom
    const auto *value = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

bool windowManagerReportsFrames(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window)
        return false;
    const xcb_window_t root = rootOf(connection, xcb_window_t(window->winId()));
    return root != XCB_WINDOW_NONE
        && windowManagerSupports(connection, root, internAtom(connection, "_NET_FRAME_EXTENTS"));
}

quint32 windowStateAtom()
{
    xcb_connection_t *connection = x11Connection();
    return connection ? internAtom(connection, "WM_STATE") : quint32(XCB_ATOM_NONE);
}

std::optional<QMargins> requestFrameExtents(QWindow *window, std::chrono::milliseconds wait)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window)
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t frameRequest = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !windowManagerSupports(connection, root, frameRequest))
        return std::nullopt;

    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = frameRequest;

    // The answer is a property on the window; its notification goes to Qt's own event queue,
    // so the property itself is read until it is there. A manager on busy CPUs now and then
    // leaves a request unanswered, so it is asked again while the wait lasts. The reads come
    // ever less often: read every millisecond on starved CPUs, openbox answered none of the
    // requests while the program read and all of them at once when it stopped (twice).
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + wait;
    auto nextRequest = started;
    std::chrono::milliseconds pause{1};
    do {
        if (std::chrono::steady_clock::now() >= nextRequest) {
            xcb_send_event(connection, false, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&request));
            xcb_flush(connection);
            nextRequest += askAgainAfter;
        }
        if (const auto margins = frameExtents(connection, id))
            return margins;
        std::this_thread::sleep_for(pause);
        pause = std::min(2 * pause, longestPause);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

std::optional<QMargins> reportedFrameExtents(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !window->handle())
        return std::nullopt;
    return frameExtents(connection, xcb_window_t(window->winId()));
}

std::optional<QRect> screenGeometryNow(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !window->handle())
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return std::nullopt;
    const auto origin = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

