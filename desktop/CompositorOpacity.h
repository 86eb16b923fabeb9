// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;

// Whether a compositing window manager draws an X11 window at all, through the window's
// _NET_WM_WINDOW_OPACITY: fully transparent while hidden, the property gone when shown again.
// A manager that does not composite draws the window whatever is set. Nothing where the
// platform is not X11.
void setHiddenFromCompositor(QWindow *window, bool hidden);
