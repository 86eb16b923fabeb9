// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SIGTERM and SIGHUP, as a session that ends sends them, close the program's windows the way
// their close boxes do, so that it ends normally with status 0 instead of being cut off.
// Call after the application object exists.
void closeWindowsOnTerminationSignal();
