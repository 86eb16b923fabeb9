// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/AtSpiWarnings.h"

#include <QString>

#include <cstring>

namespace {

// The handler that was in place before filterMessage, which gets every message not dropped.
QtMessageHandler nextHandler = nullptr;

void filterMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The category may be null, and strcmp must not be given that, so it is tested first.
    const bool unknownMethod = context.category && std::strcmp(context.category, "qt.accessibility.atspi") == 0
        && text.startsWith(QLatin1String("AtSpiAdaptor::applicationInterface does not implement"));
    if (!unknownMethod && nextHandler)
        nextHandler(type, context, text);
}

} // namespace

void dropUnknownApplicationMethodWarnings()
{
    // Installed once however often this is called: a second installation would make filterMessage
    // its own next handler, calling itself without end.
    static const bool installed = [] {
        nextHandler = qInstallMessageHandler(filterMessage);
        return true;
    }();
    Q_UNUSED(installed);
}
