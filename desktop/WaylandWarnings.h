// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's Wayland text input (text-input-v3) warns on standard error when the compositor tells it
// that the focus left a surface the program has already destroyed: GNOME Shell 48 does so as
// the window closes, and Qt 6.8.2 prints "Got leave event for surface 0x0". Nothing is amiss;
// this drops that warning and passes every other message on.
void dropLeaveOfDestroyedSurfaceWarnings();
