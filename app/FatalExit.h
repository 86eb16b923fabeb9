// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Ends the program at once with status 1 after one line on standard error, the program's
// name before the reason: "i8080-registers: no display could be opened (…)". Runs no
// destructor and no exit handler, so it is safe wherever the program stands, in the middle
// of the application object's construction or under a display that is gone.
[[noreturn]] void exitWithOneLine(const QString &reason);
