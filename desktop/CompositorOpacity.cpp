// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CompositorOpacity.h"
#include "desktop/X11Connection.h"

#include <QWindow>

#include <xcb/xcb.h>

void setHiddenFromCompositor(QWindow *window, bool hidden)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window)
        return;
    const xcb_atom_t opacity = internAtom(connection, "_NET_WM_WINDOW_OPACITY");
    if (opacity == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(window->winId());
    if (hidden) {
        const quint32 transparent = 0;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, opacity, XCB_ATOM_CARDINAL,
                            32, 1, &transparent);
    } else {
        xcb_delete_property(connection, id, opacity);
    }
    xcb_flush(connection);
}
