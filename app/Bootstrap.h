// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// What every window of the program needs of the application, set up once, after the
// application object is made and before the first window: the controls' screen-reader
// interfaces, the controls' style and the caret's idle policy, each owned by the application.
// main() (through TApplication) calls it, and so does every test of the windows.
void bootstrap(QApplication &application);
