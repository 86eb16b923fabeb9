// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the program's controls answer a screen reader with the interfaces of this folder:
// a form as a window of its own, a field with its text and editing, a radio button with its
// frame and its press, an announcer as a notification.
void installAccessibleInterfaces();
