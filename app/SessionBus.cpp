// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace SessionBus {

namespace {

const char addressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// An address of no transport libdbus knows: connecting fails at once, quietly.
const char noBus[] = "disabled:";

bool userBusSocketExists()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat socket = {};
    return stat((runtime + "/bus").constData(), &socket) == 0 && S_ISSOCK(socket.st_mode)
           && socket.st_uid == getuid();
}

} // namespace

bool isPresent()
{
    return !qEnvironmentVariableIsEmpty(addressVariable) || userBusSocketExists();
}

void forbidAutolaunch()
{
    if (!isPresent())
        qputenv(addressVariable, noBus);
}

} // namespace SessionBus
