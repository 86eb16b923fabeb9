// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When the connection to the X server breaks, Qt warns and exits, but what else was under
// way when it broke (a paint, a window being sized, its icon being set) may warn first, and
// Xlib adds its own lines after Qt's. This keeps the ending to one line: messages that come
// while the connection is broken are dropped, and at Qt's warning that it broke the
// program says so in one line of its own and exits with status 1 at once.
// Call after the application object exists; does nothing on platforms other than X11.
void endInOneLineWhenTheDisplayBreaks();
