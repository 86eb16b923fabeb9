// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WaylandWarnings.h"

#include <QString>

#include <cstring>

namespace {

QtMessageHandler nextHandler = nullptr;

void filterMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // A destroyed surface reaches Qt as a null one.
    const bool destroyedSurfaceLeft = context.category
        && std::strcmp(context.category, "qt.qpa.wayland.textinput") == 0
        && text.contains(QLatin1String("zwp_text_input_v3_leave"))
        && text.contains(QLatin1String("Got leave event for surface 0x0 "));
    if (!destroyedSurfaceLeft && nextHandler)
        nextHandler(type, context, text);
}

} // namespace

void dropLeaveOfDestroyedSurfaceWarnings()
{
    static const bool installed = [] {
        nextHandler = qInstallMessageHandler(filterMessage);
        return true;
    }();
    Q_UNUSED(installed);
}
