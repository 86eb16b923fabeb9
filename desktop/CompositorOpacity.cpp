// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompositorOpacity.h"
#include "X11Connection.h"

#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

void setHiddenFromCompositor(QWindow *window, bool hidden)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window)
        return;
    static constexpr char name[] = "_NET_WM_WINDOW_OPACITY";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
    if (!atom)
        return;
    const auto id = xcb_window_t(window->winId());
    if (hidden) {
        const quint32 transparent = 0;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom->atom, XCB_ATOM_CARDINAL,
                            32, 1, &transparent);
    } else {
        xcb_delete_property(connection, id, atom->atom);
    }
    std::free(atom);
    xcb_flush(connection);
}
