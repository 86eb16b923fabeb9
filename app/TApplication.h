// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translations/ProgramLanguage.h"

#include <QApplication>

#include <memory>
#include <vector>

class ApplicationIcon;
class DesktopColorScheme;

// The application object: brings the platform up, owns the forms it creates and runs the
// event loop. The first form created is the main window; closing it ends the run.
// - Where no display can be opened, or the display goes away later, it says so in one line
//   and exits with status 1; SIGTERM and SIGHUP close the windows, ending with status 0.
// - It gives the controls their screen-reader interfaces and the caret its idle policy, and
//   draws the windows in the desktop's colour scheme from their first frame on.
// - It speaks the user's language where the program has a translation (ProgramLanguage.h).
// - Outside a D-Bus session it starts none (SessionBus.h).
// - It names the program to the desktop by the id of its desktop entry, so that task bars and
//   docks match its window to the entry and the desktop portal knows it, and gives it the icon
//   of that name from the icon theme, or else the one built in.
class TApplication
{
public:
    struct Identity
    {
        QString desktopId;
        QString builtInIcons; // every image of the icon built in, one for each size
    };

    // The desktop entry is named before the platform comes up: there Qt (6.11.2, not 6.8.2)
    // registers it with the desktop portal, which takes it only before the connection's first
    // call to a portal, and Qt's theme asks the portal for the desktop's settings right after.
    // The icon's smaller sizes are set at once, the rest once the first window has drawn itself.
    TApplication(int &argc, char **argv, const Identity &identity);
    ~TApplication();

    template<typename Form>
    void CreateForm(Form *&reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms.push_back(std::move(form));
    }

    int Run();

private:
    ProgramLanguage language; // before the application, which uses it from its start
    std::unique_ptr<QApplication> application;
    ApplicationIcon *icon = nullptr; // owned by the application
    DesktopColorScheme *colorScheme = nullptr; // owned by the application
    std::vector<std::unique_ptr<QWidget>> forms; // declared last: destroyed before the application
};
