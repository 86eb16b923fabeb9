// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

#include <chrono>
#include <optional>

class QWindow;

// The frame an X11 window manager will put around a window that is not mapped yet: asked
// for with _NET_REQUEST_FRAME_EXTENTS and read from _NET_FRAME_EXTENTS, which holds the
// visible frame only (no invisible resize borders, no shadow). Empty where the platform is
// not X11, where no window manager runs, where the manager does not offer to answer, or where
// it does not answer in time.
std::optional<QMargins> requestFrameExtents(QWindow *window, std::chrono::milliseconds wait);

// Whether the running window manager says it reports the frame of every window it manages
// (_NET_FRAME_EXTENTS among the hints it supports), whether or not it tells it before mapping.
// False where no manager says so or the platform is not X11.
bool windowManagerReportsFrames(QWindow *window);

// The atom of WM_STATE, which a window manager sets on a window once it has taken it in
// (mapped it, or kept it iconic); none where the platform is not X11.
quint32 windowStateAtom();

// The frame the window manager last reported for a window, read from the X server now:
// Qt's own idea of it may lag behind. Empty where none was reported or the platform is not X11.
std::optional<QMargins> reportedFrameExtents(QWindow *window);

// Where the X server has the window's client area now, in screen coordinates: Qt's own idea
// of it is what it last asked for, which the window manager may not have done yet. Empty
// where the platform is not X11.
std::optional<QRect> screenGeometryNow(QWindow *window);

