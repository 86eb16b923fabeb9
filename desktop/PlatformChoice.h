// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QProcessEnvironment;

// Under GNOME on Wayland, Qt before 6.8 draws its own title bar ("bradient": a flat bar with
// Qt's own buttons and no shadow, foreign to GNOME), and a Wayland client may neither place
// its window nor learn the work area, so the stored place is lost and the zoom cannot know
// where the top bar ends. Where GNOME's Xwayland is there too, the program runs through it:
// mutter draws GNOME's own frame and keeps the stored place. Qt 6.8 and later draw GNOME's
// Adwaita title bar under GNOME by themselves and are left native. A platform or decoration
// the user named (QT_QPA_PLATFORM, QT_WAYLAND_DECORATION, QT_WAYLAND_DISABLE_WINDOWDECORATION,
// or -platform, which Qt puts before the environment) is always obeyed.
namespace PlatformChoice {

// The platform to ask Qt for in this environment under Qt of this version
// (QT_VERSION_CHECK's form), or empty where Qt's own choice stands.
QByteArray platformFor(const QProcessEnvironment &environment, int qtVersion);

// Call before the application object is made.
void apply();

} // namespace PlatformChoice
