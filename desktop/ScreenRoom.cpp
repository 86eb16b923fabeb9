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
    const QScreen *screen = window->screen();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    return told(QGuiApplication::platformName(), screen ? screen->availableGeometry() : QRect(), known,
                window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

ScreenRoom ScreenRoom::told(const QString &platform, const QRect &workArea, const QMargins &knownFrame, bool frameless)
{
    ScreenRoom room;
    room.workArea = workArea;
    room.knownFrame = knownFrame;
    room.placeUnknown = platform.startsWith(QLatin1String("wayland"));
    // Qt's own decoration has margins; where Qt knows none, the compositor draws the frame.
    room.serverSideFrame = room.placeUnknown && knownFrame.isNull() && !frameless;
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
