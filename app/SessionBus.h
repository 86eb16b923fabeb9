// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Outside a D-Bus session (a bare X session, an ssh -X login) libdbus would start a bus of its
// own, bound to the display, the first time anything asks for the session bus: Qt's screen
// reader bridge and the colour scheme both do. That bus and the portals it activates would
// outlive the program. So where no session bus is there to ask, the session bus is marked
// absent before the platform comes up: nothing is started, and the program runs without one.
namespace SessionBus {

// The places libdbus looks, in its order: the address in the environment, then the user's
// bus socket in the runtime folder. Autolaunching is not a session.
bool isPresent();

// Call before the application object is made.
void forbidAutolaunch();

} // namespace SessionBus
