// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QString;
class QWidget;

// What a window can know of the room its screen has for it.
// Under X11 the work area is the window manager's, panels left out, and the frame is the one
// the manager reports. Under Wayland the client knows neither its place nor the panels: the
// screen's work area is the whole output, and a frame the compositor draws is nowhere in Qt.
struct ScreenRoom
{
    QRect workArea;
    QMargins knownFrame;
    bool placeUnknown = false;  // Wayland: the compositor places the window, and may have put it anywhere
    bool serverSideFrame = false; // Wayland: a frame Qt does not draw and cannot measure

    static ScreenRoom of(const QWidget *window);
    // From what Qt tells: its platform's name, the screen's work area, the frame it knows of.
    static ScreenRoom told(const QString &platform, const QRect &workArea, const QMargins &knownFrame, bool frameless);
};

// What Wayland hides, set aside from the output: a panel or top bar of up to this much at any
// one edge, and a frame the compositor draws, of up to this much at each side.
inline constexpr int unknownPanel = 48;
inline constexpr QMargins unknownServerFrame(8, 40, 8, 8);

// The largest client area whose window fits the room: the work area less the known frame;
// where the place is unknown, the output less a panel across either way and any frame the
// compositor may draw.
QSize clientRoom(const ScreenRoom &room);
