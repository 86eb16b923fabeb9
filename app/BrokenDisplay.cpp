// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BrokenDisplay.h"

#include "app/FatalExit.h"
#include "desktop/X11Connection.h"

#include <QCoreApplication>
#include <QString>

#include <xcb/xcb.h>

#include <atomic>

namespace {

std::atomic<xcb_connection_t *> watchedConnection = nullptr;
QtMessageHandler nextHandler = nullptr;

bool connectionBroken()
{
    xcb_connection_t *connection = watchedConnection.load();
    return connection && xcb_connection_has_error(connection);
}

void watchMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt would exit(1) next, or Xlib would first print its own report.
    if (text.startsWith(QLatin1String("The X11 connection broke")))
        exitWithOneLine(
            QCoreApplication::translate("BrokenDisplay", "the connection to the display broke (%1)").arg(text));
    // Whatever else fails then, a window's icon that cannot be sent say, follows from it.
    if (connectionBroken())
        return;
    nextHandler(type, context, text);
}

} // namespace

void endInOneLineWhenTheDisplayBreaks()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    watchedConnection = connection;
    nextHandler = qInstallMessageHandler(watchMessage);
}
