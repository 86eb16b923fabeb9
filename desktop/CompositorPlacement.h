// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSize;
class QWidget;

// Where the compositor places the window and the client cannot move it (Wayland), a window
// that grows keeps its top-left corner and may grow out of the output. Mapped anew at its new
// size, it is placed as a new window is: inside the compositor's work area where it fits. The
// focus stays with the control that had it, and the window active.
void placedAfresh(QWidget *window, const QSize &client);
