// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ScreenRoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QSize across(const QMargins &margins)
{
    return QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

} // namespace

ScreenRoom ScreenRoom::of(const QWidget *window)
{
    ScreenRoom room;
    if (const QScreen *screen = window->screen())
        room.workArea = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    room.knownFrame = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
    room.placeUnknown = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // Qt's own decoration has margins; where Qt knows none, the compositor draws the frame.
    room.serverSideFrame = room.placeUnknown && room.knownFrame.isNull()
        && !(window->windowFlags() & Qt::FramelessWindowHint);
    return room;
}

QSize clientRoom(const ScreenRoom &room)
{
    QSize free = room.workArea.size() - across(room.knownFrame);
    if (room.placeUnknown) {
        free -= QSize(unknownPanel, unknownPanel);
        if (room.serverSideFrame)
            free -= across(unknownServerFrame);
    }
    return free.expandedTo(QSize(0, 0));
}
